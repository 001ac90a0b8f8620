# Two commands matter: `make play` and `make test`. Each installs what is missing, configures,
# builds and then plays or tests. Later runs skip what is done.
JOBS    ?= $(shell nproc)
BUILD   ?= build
ASAN    ?= build-asan
BENCHB  ?= build-bench
GEN     := -G Ninja
CTEST   := ctest --output-on-failure -j $(JOBS) --timeout 600

.PHONY: play test setup build build-asan bench gallery clean

setup:
	@scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The sanitizer build uses the pictures and sounds of the normal build.
$(ASAN)/build.ninja: | setup
	cmake -S . -B $(ASAN) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DZELMOR_SANITIZE=ON \
	  -DZELMOR_BUILD_ASSETS=OFF -DZELMOR_ASSET_DIR=$(CURDIR)/$(BUILD)/assets

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: build $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

play: build
	$(BUILD)/zelmor

test: build build-asan
	cd $(BUILD) && $(CTEST)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 $(CTEST)

bench: setup
	cmake -S . -B $(BENCHB) $(GEN) -DCMAKE_BUILD_TYPE=Release -DZELMOR_BENCH=ON
	cmake --build $(BENCHB) -j $(JOBS)
	bench/run.sh $(BENCHB)

gallery: build
	cmake --build $(BUILD) --target gallery

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCHB)
