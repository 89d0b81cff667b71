# Two entry points: `make run` builds the program and runs it on the example data file,
# `make test` builds everything and runs every test. `make sanitize` and `make fuzz` are the
# checked builds.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps deps-run fresh configure program build run test golden bench clean sanitize fuzz web web-test

all: build

# Installs what a fresh machine lacks (apt-get, as root); does nothing when all is there.
deps:
	./tools/install-deps.sh

# Only what building and running the program needs: make run asks for no test's package.
deps-run:
	./tools/install-deps.sh run

# A build folder configured for another copy of the tree (copied after it was built), which
# cmake refuses, is removed and made afresh.
fresh:
	@if [ -f $(BUILD)/CMakeCache.txt ] && \
	    ! grep -qxF 'CMAKE_HOME_DIRECTORY:INTERNAL=$(CURDIR)' $(BUILD)/CMakeCache.txt; then \
	  echo "$(BUILD)/ was built for another copy of the tree: removed, built afresh"; \
	  rm -rf $(BUILD); \
	fi

configure: deps fresh
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON

# The program alone: all that make run needs, a fraction of the build with the tests.
program: deps-run fresh
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target kamkes

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Runs the console dialogue on examples/example.dat; the report lands in run/example.out, and its
# first lines (the general values and the check of the first test) are shown in the terminal.
# Where no locale is set (a fresh minimal system), the terminal is taken for the UTF-8 one such
# systems have, rather than shown code page 857.
RUN_LOCALE := $(if $(LC_ALL)$(LC_CTYPE)$(LANG),,LC_ALL=C.UTF-8)
run: program
	mkdir -p run
	cp examples/example.dat run/example.dat
	rm -f run/example.out
	cd run && printf 'example.dat\nexample.out\n' | env $(RUN_LOCALE) ../$(BUILD)/kamkes
	@env $(RUN_LOCALE) ./tools/show_report.sh run/example.out 27

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The reference cases alone, from the shell: a difference is shown at its first line and column.
golden: build
	./tools/golden_check.sh $(BUILD)/kamkes

# Every test again on a build checked by AddressSanitizer and UndefinedBehaviorSanitizer.
ASAN_BUILD ?= build-asan
sanitize:
	./tools/install-deps.sh checked
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Release -DKAMKES_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# A bounded libFuzzer run (clang) of the whole program on the seed corpus: FUZZ_SECONDS long,
# FUZZ_WORKERS processes. See fuzz/README.md for the long campaign.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 90
FUZZ_WORKERS ?= 4
fuzz:
	./tools/install-deps.sh checked
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
	  -DKAMKES_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target kamkes_fuzz kamkes_fuzz_workbook
	./fuzz/run.sh $(FUZZ_BUILD)/kamkes_fuzz $$(( $(FUZZ_SECONDS) * 2 / 3 )) $(FUZZ_WORKERS)
	FUZZ_SEEDS=fuzz/seed_workbooks.sh FUZZ_MAX_LEN=65536 FUZZ_DICT=fuzz/workbook.dict FUZZ_MALLOC_MB=64 \
	  ./fuzz/run.sh $(FUZZ_BUILD)/kamkes_fuzz_workbook $$(( $(FUZZ_SECONDS) / 3 )) $(FUZZ_WORKERS)

# kamkes.html: the program as WebAssembly in one self-contained page ($(WEB_BUILD)/kamkes.html),
# built with Debian's emscripten; libdeflate and expat from Debian's source packages, built for it
# by web/deps.sh. web-test runs it in chromium against the reference reports and the command line.
WEB_BUILD ?= build-web
export NODE_PATH ?= /usr/share/nodejs
web:
	./tools/install-deps.sh web
	./web/deps.sh $(WEB_BUILD)/deps
	emcmake cmake -S . -B $(WEB_BUILD)/wasm -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DLIBDEFLATE_INCLUDE_DIR=$(abspath $(WEB_BUILD))/deps/include \
	  -DLIBDEFLATE_LIBRARY=$(abspath $(WEB_BUILD))/deps/lib/libdeflate.a \
	  -DEXPAT_INCLUDE_DIR=$(abspath $(WEB_BUILD))/deps/include \
	  -DEXPAT_STATIC_LIBRARY=$(abspath $(WEB_BUILD))/deps/lib/libexpat.a
	cmake --build $(WEB_BUILD)/wasm -j $(JOBS)
	cp $(WEB_BUILD)/wasm/kamkes.html $(WEB_BUILD)/kamkes.html
	@echo "$(WEB_BUILD)/kamkes.html"

web-test: web program
	cd web && node browser_test.js ../$(WEB_BUILD)/kamkes.html ../$(BUILD)/kamkes ../tests/data

bench: build
	./tools/bench.sh $(BUILD)/kamkes

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) run
