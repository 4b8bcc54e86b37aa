# Calorvane suite — the commands of the README.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60

.PHONY: deps configure build run test bench fuzz clean empreintes

deps:
	bash scripts/deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	CALORVANE_SUITE="$(CURDIR)/$(BUILD_DIR)/suite" "$(BUILD_DIR)/suite/hydravex"

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@set -e; for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; "$$b"; done

# The outputs of Calculer kept as references in tests/data/empreintes, written again from this
# build (after a change of results made on purpose; commit them on their own).
empreintes: build
	rm -rf tests/data/empreintes
	"$(BUILD_DIR)/empreintes_calcul" ecrit tests/data/empreintes

# The fuzz targets, built with clang in build-fuzz/ and run FUZZ_SECONDS each (scripts/fuzz.sh).
fuzz:
	bash scripts/deps.sh fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(JOBS) FUZZ_OUT_DIR=$(BUILD_DIR)/fuzz bash scripts/fuzz.sh

clean:
	rm -rf $(BUILD_DIR) build-fuzz
