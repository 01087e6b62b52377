# Makefile: a thin driver over CMake.
#
#   make                               build what `make install` installs: narv, narv-check,
#                                      narv-test and narv-index, in build-release/
#   make test                          build and run every test (scripts/test)
#   make install [PREFIX=/usr/local]   install the programs (stripped), their man pages
#                                      (compressed), the games, the guides, README and LICENSE
#   make install DESTDIR=/stage        the same, staged under /stage (for packaging)
#   make uninstall [DESTDIR=/stage]    remove what the last `make install` installed
#   make clean                         remove what the build produced
#
# Each step says what it does in one line; what the tools print goes to
# $(BUILD_DIR)/make.log, whose end is shown when a step fails. `make V=1` shows it all.

# The release build has no tests, so building and installing need neither GoogleTest nor
# the test tools; it lives apart from the test builds of scripts/test.
PREFIX ?= /usr/local
BUILD_DIR ?= build-release
CMAKE ?= cmake
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
LOG := $(BUILD_DIR)/make.log
comma := ,

# $(call step,WHAT,COMMAND): say WHAT, then run COMMAND with its output added to the log (or
# shown, with V=1); on a failure show the end of the log.
ifeq ($(V),1)
step = @echo "$(1)" && $(2)
else
step = @echo "$(1)" && mkdir -p $(BUILD_DIR) && { $(2); } >>$(LOG) 2>&1 || \
       { tail -n 30 $(LOG); echo "make: that step failed; the whole log is $(LOG)"; exit 1; }
endif

.PHONY: all build test install uninstall clean

all: build

build:
	@mkdir -p $(BUILD_DIR) && : >$(LOG)
	$(call step,Configuring $(BUILD_DIR)/,$(CMAKE) -S . -B $(BUILD_DIR) -DBUILD_TESTING=OFF)
	$(call step,Building narv$(comma) narv-check$(comma) narv-test and narv-index,$(CMAKE) --build $(BUILD_DIR) -j$(JOBS))

test:
	scripts/test

# cmake --install honours DESTDIR from the environment; it is passed on explicitly so that
# `make install DESTDIR=...` works as well as `DESTDIR=... make install`. The installed
# programs are stripped; those in $(BUILD_DIR) keep their debug information.
install: build
	$(call step,Installing into $(DESTDIR)$(PREFIX),DESTDIR="$(DESTDIR)" \
	  $(CMAKE) --install $(BUILD_DIR) --prefix "$(PREFIX)" --strip)

# Removes the files listed in $(BUILD_DIR)/install_manifest.txt, which the last install
# wrote, under the same DESTDIR; PREFIX is not needed, the list holds full paths.
uninstall:
	$(call step,Removing what the last install put in place,DESTDIR="$(DESTDIR)" \
	  $(CMAKE) -DBUILD_DIR=$(BUILD_DIR) -P cmake/uninstall.cmake)

clean:
	@if [ -d $(BUILD_DIR) ]; then $(CMAKE) --build $(BUILD_DIR) --target clean >/dev/null; fi
