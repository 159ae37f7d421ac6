# Front door for building, running and testing Kelvora. Every target runs the
# package set-up first, so a fresh Debian machine needs nothing but git and make.

BUILD      ?= build
SANBUILD   ?= build-san
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
FUZZ_SECONDS ?= 300

CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: setup build run test test-main test-san bench fuzz install package format clean

setup:
	@./tools/setup.sh

build: setup
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/kelvora

test: build
	@$(MAKE) --no-print-directory test-san
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The model, the command-line tool and the fuzz corpus replay under
# AddressSanitizer and UndefinedBehaviorSanitizer, built with clang.
test-san: setup
	@cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	    -DKELVORA_SANITIZE=ON -DKELVORA_GUI=OFF >/dev/null
	@cmake --build $(SANBUILD) -j $(JOBS)
	ctest --test-dir $(SANBUILD) --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/kelvora_bench_*; do \
	    [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b" || exit 1; done

fuzz: setup
	@cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	    -DKELVORA_SANITIZE=ON -DKELVORA_GUI=OFF >/dev/null
	@cmake --build $(SANBUILD) -j $(JOBS) --target fuzz_trip_reader
	@mkdir -p $(SANBUILD)/fuzz-work
	cp -n fuzz/corpus/* $(SANBUILD)/fuzz-work/ 2>/dev/null || true
	./$(SANBUILD)/fuzz/fuzz_trip_reader -max_total_time=$(FUZZ_SECONDS) \
	    -artifact_prefix=fuzz/crashes/ $(SANBUILD)/fuzz-work

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

# clang-format 16: the first of Debian's that can insert the braces our style
# wants around every statement body.
CLANG_FORMAT ?= clang-format-16

format: setup
	@git ls-files '*.cpp' '*.h' | xargs $(CLANG_FORMAT) -i

clean:
	rm -rf $(BUILD) $(SANBUILD)
