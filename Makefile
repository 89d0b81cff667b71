# Two entry points: `make run` builds the program and runs it on the example data file,
# `make test` builds everything and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test bench clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

# Runs the console dialogue on examples/example.dat; the report lands in run/example.out.
run: build
	mkdir -p run
	cp examples/example.dat run/example.dat
	rm -f run/example.out
	cd run && printf 'example.dat\nexample.out\n' | ../$(BUILD)/kamkes
	@echo "report written to run/example.out (code page 857; view with: iconv -f CP857 -t UTF-8 run/example.out)"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./tools/bench.sh $(BUILD)/kamkes

clean:
	rm -rf $(BUILD) run
