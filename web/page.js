// The page's own script: chooses the file, calls the program (KamkesModule, the WebAssembly build
// of kamkes, web/kamkes_web.cpp) for --check and the run, shows what it gives and offers the files
// for download. Nothing is sent anywhere: the file is read in the browser and every output is
// made in this page.
"use strict";

// The page's own words; the program's messages and the exports come in the chosen language from
// the program itself.
const WORDS = {
  tr: {
    tagline: "Kama kesme deneylerinin değerlendirmesi, tarayıcıda",
    private: "Dosyanız bu bilgisayardan çıkmaz: program bu sayfanın içinde, sizin tarayıcınızda çalışır; hiçbir şey bir yere gönderilmez.",
    drop: "Veri dosyası (.dat) ya da giriş çalışma kitabı (.xlsx, .ods) seçin veya buraya bırakın",
    template: "Boş giriş çalışma kitabı (şablon) indir",
    checkTitle: "Denetim (--check)",
    runTitle: "Çalıştır",
    reportName: "Rapor dosyasının adı:",
    encoding: "Raporun kodlaması:",
    run: "Değerlendir",
    running: "Çalışıyor…",
    done: (ms) => `Bitti (${ms} ms).`,
    failed: "Veri dosyasındaki bir hata çalışmayı durdurdu; rapor o ana kadarını içeriyor.",
    resultsTitle: "Sonuçlar",
    tabPage: "Sayfa",
    tabReport: "Rapor",
    report: "Rapor",
    page: "Sayfa (HTML)",
    workbook: "Sonuç çalışma kitabı (.xlsx)",
    ags: "AGS4 dosyası",
    zip: "CSV dosyaları ve grafikler (ZIP)",
    exports: "Rapordan başka:",
    chosen: (name, size) => `Seçilen: ${name} (${size} bayt)`,
    tooLarge: (mb) => `Dosya çok büyük: en çok ${mb} MB okunur.`,
    unreadable: "Dosya okunamadı.",
    crashed: "Program beklenmedik biçimde durdu; sayfayı yeniden yükleyin.",
    agsNote: "AGS4 dosyası yalnızca kimlik bilgileri dolu bir giriş çalışma kitabından yapılır.",
    footer: "kamkes — bu sayfa tek bir dosyadır; internet bağlantısı olmadan da çalışır.",
  },
  en: {
    tagline: "Evaluation of wedge shear tests, in the browser",
    private: "Your file never leaves this computer: the program runs inside this page, in your browser; nothing is sent anywhere.",
    drop: "Choose a data file (.dat) or an input workbook (.xlsx, .ods), or drop it here",
    template: "Download a blank input workbook (template)",
    checkTitle: "Check (--check)",
    runTitle: "Run",
    reportName: "Name of the report file:",
    encoding: "Encoding of the report:",
    run: "Evaluate",
    running: "Running…",
    done: (ms) => `Done (${ms} ms).`,
    failed: "An error in the data file ended the run; the report holds what came before it.",
    resultsTitle: "Results",
    tabPage: "Page",
    tabReport: "Report",
    report: "Report",
    page: "Page (HTML)",
    workbook: "Results workbook (.xlsx)",
    ags: "AGS4 file",
    zip: "CSV files and plots (ZIP)",
    exports: "Besides the report:",
    chosen: (name, size) => `Chosen: ${name} (${size} bytes)`,
    tooLarge: (mb) => `The file is too large: at most ${mb} MB are read.`,
    unreadable: "The file could not be read.",
    crashed: "The program stopped unexpectedly; reload the page.",
    agsNote: "An AGS4 file is made only from an input workbook with its identity filled in.",
    footer: "kamkes — this page is a single file; it works without a network connection too.",
  },
};

// The largest input read: a workbook inflates to at most 256 MB in the program; no data file
// comes near this.
const MOST_MB = 64;
const FLAG = { english: 1, utf8: 2, plotsCsv: 4, html: 8, xlsx: 16, ags: 32 };

const $ = (id) => document.getElementById(id);
let lang = "tr";
let program = null;      // the WebAssembly instance, made at first use and again after a crash
let input = null;        // {name, bytes}
let urls = [];           // the download links' blob URLs of the last run
let lastRun = null;      // what the last run gave, for a change of language

function words() { return WORDS[lang]; }

function showWords() {
  document.documentElement.lang = lang;
  for (const el of document.querySelectorAll("[data-t]")) el.textContent = words()[el.dataset.t];
  $("lang-tr").setAttribute("aria-pressed", String(lang === "tr"));
  $("lang-en").setAttribute("aria-pressed", String(lang === "en"));
  if (input) showChosen();
}

async function theProgram() {
  if (!program) program = await KamkesModule();
  return program;
}

function toProgram(M, text) {
  const n = M.lengthBytesUTF8(text) + 1;
  const p = M._malloc(n);
  M.stringToUTF8(text, p, n);
  return p;
}

// Calls an entry of the program with the input's name and bytes; gives the status and the
// outputs by name (copied out of the program's memory).
async function call(entry, args) {
  const M = await theProgram();
  const held = [];
  const cArgs = args.map((a) => {
    if (typeof a === "string") { const p = toProgram(M, a); held.push(p); return p; }
    if (a instanceof Uint8Array) {
      const p = M._malloc(a.length + 1);
      M.HEAPU8.set(a, p);
      held.push(p);
      return p;
    }
    return a;
  });
  let status;
  try {
    status = M["_kamkes_" + entry](...cArgs);
  } catch (e) {
    program = null; // an abort leaves the instance unusable
    throw e;
  } finally {
    if (program) for (const p of held) M._free(p);
  }
  const outputs = {};
  for (let i = 0; i < M._kamkes_output_count(); i++) {
    const p = M._kamkes_output_data(i);
    outputs[M.UTF8ToString(M._kamkes_output_name(i))] = M.HEAPU8.slice(p, p + M._kamkes_output_size(i));
  }
  return { status, outputs };
}

const text = (bytes) => new TextDecoder("utf-8").decode(bytes);
const nowSeconds = () => Math.floor(Date.now() / 1000);
const isBook = (bytes) => bytes.length >= 4 && bytes[0] === 0x50 && bytes[1] === 0x4b && bytes[2] === 3 && bytes[3] === 4;

function showChosen() {
  $("chosen").hidden = false;
  $("chosen").textContent = words().chosen(input.name, input.bytes.length);
}

function stem(name) { const dot = name.lastIndexOf("."); return dot > 0 ? name.slice(0, dot) : name; }

async function choose(file) {
  for (const id of ["check", "options", "results"]) $(id).hidden = true;
  if (file.size > MOST_MB * 1024 * 1024) {
    input = null;
    $("chosen").hidden = false;
    $("chosen").textContent = words().tooLarge(MOST_MB);
    return;
  }
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (e) {
    $("chosen").hidden = false;
    $("chosen").textContent = words().unreadable;
    return;
  }
  input = { name: file.name, bytes };
  showChosen();
  $("report-name").value = stem(file.name) + ".out";
  await check();
  $("options").hidden = false;
}

// --check: every line with its place (line and column, or sheet and cell) as the program says it.
async function check() {
  const { status, outputs } = await call("check", [input.name, input.bytes, input.bytes.length, lang === "en" ? FLAG.english : 0]);
  const lines = text(outputs.messages).split("\n").filter((l) => l !== "");
  // The summary ("0 errors, 2 warnings") ends the lines, unless the file could not be read at all.
  const summary = lines.length > 0 && /^\d/.test(lines[lines.length - 1]) ? lines.pop() : "";
  const list = $("diagnostics");
  list.replaceChildren();
  for (const line of lines) {
    const li = document.createElement("li");
    li.textContent = line;
    li.className = / (hata|error): /.test(line) ? "error" : / (uyarı|warning): /.test(line) ? "warning" : "note";
    list.append(li);
  }
  $("summary").textContent = summary || "\u2717";
  $("summary").className = status === 0 ? "ok" : "error";
  $("check").hidden = false;
}

function download(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  urls.push(url);
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  a.textContent = name;
  return a;
}

async function run() {
  if (!input) return;
  for (const u of urls) URL.revokeObjectURL(u);
  urls = [];
  $("status").textContent = words().running;
  $("run").disabled = true;
  await new Promise((r) => setTimeout(r, 20)); // let the status show
  const utf8 = $("encoding").value === "utf8";
  const book = isBook(input.bytes);
  const want = (id) => $(id).checked;
  let flags = (want("want-zip") ? FLAG.plotsCsv : 0) | (want("want-html") ? FLAG.html : 0) |
              (want("want-xlsx") ? FLAG.xlsx : 0) | (book && want("want-ags") ? FLAG.ags : 0);
  if (lang === "en") flags |= FLAG.english;
  if (utf8) flags |= FLAG.utf8;
  const reportName = $("report-name").value.trim() || stem(input.name) + ".out";
  const started = performance.now();
  let result;
  try {
    result = await call("run", [input.name, input.bytes, input.bytes.length, reportName, flags, window.kamkesRunSeconds ?? nowSeconds()]);
  } catch (e) {
    $("status").textContent = words().crashed;
    $("run").disabled = false;
    return;
  }
  const ms = Math.round(performance.now() - started);
  let { status, outputs } = result;
  if ((flags & FLAG.ags) && !outputs["results.ags"] && outputs.report.length === 0) {
    // The identity is missing: the program says so and makes nothing; run again without the AGS file.
    // (After an input error the run is made and only the AGS file is left out.)
    const agsMessage = text(outputs.messages);
    result = await call("run", [input.name, input.bytes, input.bytes.length, reportName, flags & ~FLAG.ags, window.kamkesRunSeconds ?? nowSeconds()]);
    ({ status, outputs } = result);
    outputs.agsMessage = agsMessage;
  }
  lastRun = { status, outputs, reportName, ms };
  $("status").textContent = words().done(ms);
  $("run").disabled = false;
  showResults();
}

function showResults() {
  const { status, outputs, reportName } = lastRun;
  const messages = [outputs.agsMessage || "", text(outputs.messages)].join("").trim();
  $("messages").hidden = messages === "" && status === 0;
  $("messages").textContent = messages + (status !== 0 ? (messages ? "\n" : "") + words().failed : "");
  const consoleText = text(outputs.console).trim();
  $("console").hidden = consoleText === "";
  $("console").textContent = consoleText;
  const s = stem(reportName);
  const list = $("downloads");
  list.replaceChildren();
  const item = (label, a) => { const li = document.createElement("li"); li.append(label + ": ", a); list.append(li); };
  if (outputs.report) item(words().report, download(reportName, outputs.report, "text/plain"));
  if (outputs["page.html"]) item(words().page, download(s + ".html", outputs["page.html"], "text/html"));
  if (outputs["results.xlsx"]) item(words().workbook, download(s + ".xlsx", outputs["results.xlsx"], "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"));
  if (outputs["results.ags"]) item(words().ags, download(s + ".ags", outputs["results.ags"], "text/plain"));
  else if (outputs.agsMessage === undefined && !isBook(input.bytes) && $("want-ags").checked) { const li = document.createElement("li"); li.textContent = words().agsNote; li.className = "note"; list.append(li); }
  if (outputs["plots-csv.zip"]) item(words().zip, download(s + "-plots-csv.zip", outputs["plots-csv.zip"], "application/zip"));
  $("report").textContent = text(outputs["report-text"]);
  if (outputs["page.html"]) $("page").src = list.querySelector("a[download$='.html']").href;
  $("results").hidden = false;
  showTab(outputs["page.html"] ? "page" : "report");
}

function showTab(which) {
  $("tab-page").setAttribute("aria-selected", String(which === "page"));
  $("tab-report").setAttribute("aria-selected", String(which === "report"));
  $("page").hidden = which !== "page";
  $("report").hidden = which !== "report";
}

async function template() {
  const { outputs } = await call("template", [lang === "en" ? FLAG.english : 0, window.kamkesRunSeconds ?? nowSeconds()]);
  const a = download(lang === "en" ? "template.xlsx" : "sablon.xlsx", outputs["template.xlsx"], "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  document.body.append(a);
  a.click();
  a.remove();
}

function setLang(l) {
  lang = l;
  showWords();
  if (input) check();
}

$("lang-tr").addEventListener("click", () => setLang("tr"));
$("lang-en").addEventListener("click", () => setLang("en"));
$("file").addEventListener("change", (e) => { if (e.target.files[0]) choose(e.target.files[0]); });
const drop = $("drop");
drop.addEventListener("dragover", (e) => { e.preventDefault(); drop.classList.add("over"); });
drop.addEventListener("dragleave", () => drop.classList.remove("over"));
drop.addEventListener("drop", (e) => {
  e.preventDefault();
  drop.classList.remove("over");
  if (e.dataTransfer.files[0]) choose(e.dataTransfer.files[0]);
});
$("run").addEventListener("click", run);
$("template").addEventListener("click", template);
$("tab-page").addEventListener("click", () => showTab("page"));
$("tab-report").addEventListener("click", () => showTab("report"));
if (new URLSearchParams(location.search).get("lang") === "en" || location.hash === "#en") lang = "en";
showWords();
