// The browser test of kamkes.html, in Debian's chromium driven by puppeteer-core: through the
// page's own controls (choose the file, name the report, run, follow the download links),
//  - every reference data file gives its reference report byte for byte;
//  - the example workbook gives the report, page, workbook and AGS file the command line gives
//    with the same SOURCE_DATE_EPOCH;
//  - a malformed workbook shows the message the command line's --check gives;
//  - no request leaves file:, blob: or data:.
// With a folder as SHOTS, it also takes the screenshots of the page at 1280 and 390 px wide, in
// Turkish and English; with BENCH, it times the benchmark's run with every export in the page.
// Usage: node browser_test.js KAMKES_HTML KAMKES_BINARY TESTS_DATA [SHOTS]
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync, spawnSync } = require("child_process");
const puppeteer = require("puppeteer-core");

const [html, binaryArg, data, shots] = process.argv.slice(2);
const binary = path.resolve(binaryArg);
const EPOCH = 1781049600;
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "kamkes-web-"));
let failures = 0;
const fail = (what) => { failures++; console.log("FAIL " + what); };

// The command line's run on a copy of the file, in a folder of its own.
function commandLine(name, bytes, args) {
  const dir = fs.mkdtempSync(path.join(scratch, "cli-"));
  fs.writeFileSync(path.join(dir, name), bytes);
  const r = spawnSync(binary, [...args, name, ...(args.includes("--check") ? [] : ["r.out"])], {
    cwd: dir, env: { ...process.env, SOURCE_DATE_EPOCH: String(EPOCH) } });
  return { dir, status: r.status, stderr: r.stderr.toString() };
}

async function main() {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--allow-file-access-from-files"],
  });
  const page = await browser.newPage();
  const outside = [];
  await page.setRequestInterception(true);
  page.on("request", (req) => {
    const url = req.url();
    if (/^(file|blob|data):/.test(url)) return req.continue();
    outside.push(url);
    req.abort();
  });
  page.on("pageerror", (e) => fail("script error: " + e.message));
  await page.goto("file://" + path.resolve(html));
  await page.evaluate((t) => { window.kamkesRunSeconds = t; }, EPOCH);

  // Chooses the file through the file control, as a user does; waits for the check.
  async function choose(name, bytes) {
    const dir = fs.mkdtempSync(path.join(scratch, "in-"));
    const file = path.join(dir, name);
    fs.writeFileSync(file, bytes);
    await page.evaluate(() => { document.getElementById("check").hidden = true; document.getElementById("summary").textContent = ""; });
    await (await page.$("#file")).uploadFile(file);
    await page.waitForFunction(() => document.getElementById("summary").textContent !== "");
  }
  // Runs with the report's name; gives the status line and the files of the download links.
  async function run(reportName, exports = true) {
    await page.evaluate((n, exports) => {
      for (const id of ["want-html", "want-xlsx", "want-zip", "want-ags"]) document.getElementById(id).checked = exports;
      document.getElementById("report-name").value = n;
      document.getElementById("status").textContent = "";
      document.getElementById("run").click();
    }, reportName, exports);
    await page.waitForFunction(() => /\(\d+ ms\)/.test(document.getElementById("status").textContent), { timeout: 60000 });
    return page.evaluate(async () => {
      const files = {};
      for (const a of document.querySelectorAll("#downloads a")) {
        files[a.download] = Array.from(new Uint8Array(await (await fetch(a.href)).arrayBuffer()));
      }
      return { status: document.getElementById("status").textContent, files,
               messages: document.getElementById("messages").textContent };
    });
  }
  const bytesOf = (arr) => Buffer.from(arr || []);

  // Every reference case: the report byte for byte, named as the references were made.
  const golden = path.join(data, "golden");
  const cases = fs.readFileSync(path.join(golden, "expected.tsv"), "utf8").trim().split("\n").slice(1);
  let same = 0;
  const started = Date.now();
  for (const line of cases) {
    const [name] = line.split("\t");
    await choose("d.dat", fs.readFileSync(path.join(golden, name + ".dat")));
    const r = await run("o.out", false);
    if (bytesOf(r.files["o.out"]).equals(fs.readFileSync(path.join(golden, name + ".out")))) same++;
    else fail(`golden ${name}: the report differs from the reference`);
  }
  console.log(`${same} of ${cases.length} reference reports byte for byte (${Date.now() - started} ms)`);

  // The example workbook against the command line.
  const bookName = "example.xlsx";
  const book = fs.readFileSync(path.join(data, "..", "..", "examples", bookName));
  await choose(bookName, book);
  const r = await run("r.out");
  const cli = commandLine(bookName, book, ["--html", "r.html", "--xlsx", "r.xlsx", "--ags", "r.ags"]);
  for (const [mine, theirs] of [["r.out", "r.out"], ["r.html", "r.html"], ["r.xlsx", "r.xlsx"], ["r.ags", "r.ags"]]) {
    if (!bytesOf(r.files[mine]).equals(fs.readFileSync(path.join(cli.dir, theirs)))) fail(`example workbook: ${mine} differs from the command line's`);
    else console.log(`example workbook: ${mine} as the command line's`);
  }

  // A malformed workbook: the line --check gives, shown on the page.
  const broken = book.subarray(0, book.length - 30);
  await choose("broken.xlsx", broken);
  const shown = await page.evaluate(() => Array.from(document.querySelectorAll("#diagnostics li"), (li) => li.textContent));
  const said = commandLine("broken.xlsx", broken, ["--utf8", "--check"]).stderr.trim().split("\n");
  if (shown.join("\n") !== said.join("\n") || shown.length === 0) fail(`malformed workbook: the page shows ${JSON.stringify(shown)}, --check says ${JSON.stringify(said)}`);
  else console.log("malformed workbook: " + shown[0]);

  if (process.env.BENCH) {
    const bench = fs.readFileSync(path.join(data, "bench", "b40x40.dat"));
    await choose("d.dat", bench); // named as the reference was made
    const times = [];
    for (let k = 0; k < Number(process.env.BENCH); k++) {
      const b = await run("o.out");
      times.push(Number(/\((\d+) ms\)/.exec(b.status)[1]));
      if (!bytesOf(b.files["o.out"]).equals(fs.readFileSync(path.join(data, "bench", "b40x40.out")))) fail("benchmark: the report differs");
    }
    times.sort((a, b) => a - b);
    console.log(`benchmark with every export in the page: median ${times[times.length >> 1]} ms (${times.join(" ")})`);
  }

  if (shots) {
    const example = fs.readFileSync(path.join(data, "..", "..", "examples", "example.dat"));
    for (const [width, height] of [[1280, 900], [390, 844]]) {
      for (const l of ["tr", "en"]) {
        await page.setViewport({ width, height, deviceScaleFactor: 1 });
        await page.click("#lang-" + l);
        await choose("example.dat", example);
        await run("example.out");
        await page.screenshot({ path: path.join(shots, `page-${width}-${l}.png`), fullPage: true });
      }
    }
  }

  if (outside.length > 0) fail("requests left the page: " + outside.join(" "));
  else console.log("no request left file:, blob: or data:");
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
  console.log(failures === 0 ? "browser test passed" : `${failures} failures`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((e) => { console.error(e); process.exit(1); });
