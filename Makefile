# Two commands matter: `make play` and `make test`. Each installs what is missing, configures,
# builds and then plays or tests. Later runs skip what is done. Plain `make` builds the game.
#   make install [PREFIX=/usr/local] [DESTDIR=/stage]   make uninstall   make deb
JOBS    ?= $(shell nproc)
BUILD   ?= build
ASAN    ?= build-asan
BENCHB  ?= build-bench
DEBB    ?= build-deb
WEB     ?= build-web
WEBTEST ?= build-web-test
WEBDEPS ?= $(HOME)/.cache/zelmor-web/prefix
PORT    ?= 8023
PREFIX  ?= /usr/local
GEN     := -G Ninja
CTEST   := ctest --output-on-failure -j $(JOBS) --timeout 600
CONFIG  := cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX)

.DEFAULT_GOAL := build
.PHONY: play test setup build build-tests build-asan bench gallery install uninstall deb screenshots clean \
        web serve-web web-test test-web

setup:
	@scripts/setup.sh play build

# The first configure turns the tests on when GoogleTest is there; make test turns them on.
$(BUILD)/build.ninja: | setup
	$(CONFIG)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Only what playing needs: the game, its pictures and sounds; no tests, no simulator.
play: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target zelmor
	$(BUILD)/zelmor

build-tests: $(BUILD)/build.ninja
	@scripts/setup.sh play build test
	@grep -qs '^BUILD_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt || $(CONFIG) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

# The sanitizer build uses the pictures and sounds of the normal build.
$(ASAN)/build.ninja: | build-tests
	cmake -S . -B $(ASAN) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DZELMOR_SANITIZE=ON -DBUILD_TESTING=ON \
	  -DZELMOR_BUILD_ASSETS=OFF -DZELMOR_ASSET_DIR=$(CURDIR)/$(BUILD)/assets

build-asan: build-tests $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

test: build-tests build-asan
	cd $(BUILD) && $(CTEST)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 $(CTEST)

bench:
	@scripts/setup.sh play build bench
	cmake -S . -B $(BENCHB) $(GEN) -DCMAKE_BUILD_TYPE=Release -DZELMOR_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCHB) -j $(JOBS)
	bench/run.sh $(BENCHB)

gallery: build
	cmake --build $(BUILD) --target gallery

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	DESTDIR="$(DESTDIR)" cmake --build $(BUILD) --target uninstall

screenshots: build
	cmake --build $(BUILD) --target screenshots

# A Debian package of the game built for /usr with Debian's hardening flags, checked by lintian.
deb: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
deb:
	@scripts/setup.sh play build deb
	cmake -S . -B $(DEBB) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_INSTALL_BINDIR=games -DBUILD_TESTING=OFF \
	  "-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  "-DCMAKE_C_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CFLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(DEBB) -j $(JOBS)
	cd $(DEBB) && cpack -G DEB
	lintian --fail-on error --tag-display-limit 0 $(DEBB)/zelmor_*.deb

# The game for a browser: build-web/index.html and what it loads. The libraries are built from
# Debian's sources once, into $(WEBDEPS) (minutes the first time); the pictures and sounds are
# the desktop tree's. make serve-web serves the page on 127.0.0.1:$(PORT).
# Debian's emscripten finds its JavaScript modules where Debian's node looks.
WEBENV := NODE_PATH=/usr/share/nodejs JOBS=$(JOBS)
define web_tree
	@scripts/setup.sh play build web
	@test -f $(BUILD)/build.ninja || $(CONFIG)
	cmake --build $(BUILD) -j $(JOBS) --target zelmor_assets
	$(WEBENV) scripts/web-deps.sh $(WEBDEPS)
	$(WEBENV) emcmake cmake -S . -B $(1) $(GEN) -DCMAKE_BUILD_TYPE=Release -DZELMOR_WEB_PREFIX=$(WEBDEPS) \
	  -DZELMOR_ASSET_DIR=$(CURDIR)/$(BUILD)/assets $(2)
	$(WEBENV) cmake --build $(1) -j $(JOBS)
endef

web:
	$(call web_tree,$(WEB),-DZELMOR_WEB_HOOK=OFF)

serve-web: web
	@echo "serve-web: http://127.0.0.1:$(PORT)/"
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB) $(PORT)

# Not part of make test: it builds the browser's libraries and drives a headless Chromium
# through a run of level 1 and a reload (tests/web/web_test.py), with the page's test hook.
web-test:
	$(call web_tree,$(WEBTEST),-DZELMOR_WEB_HOOK=ON)
	/usr/bin/python3 tests/web/web_test.py $(WEBTEST)
test-web: web-test

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCHB) $(DEBB) $(WEB) $(WEBTEST)
