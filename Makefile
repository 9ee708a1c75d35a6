# Build, test and benchmark entry points. `make test` is what CI runs.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

.PHONY: all setup configure test asan fuzz bench play clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

setup:
	./scripts/setup

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_BENCHMARKS=OFF -DORVANTA_SHARED_LIBS=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The loaders' fuzz programs (clang 16, libFuzzer, ASan, UBSan), each run for FUZZ_SECONDS
# (default 60); scripts/fuzz tells where a failing input is left.
fuzz:
	./scripts/fuzz

# Plays the game: in a window when a display is there, otherwise the play script headless,
# with its transcript and frames under out/.
PLAY_SCENE  ?= game
PLAY_SCRIPT ?= Assets/Scripts/playthrough.play
play: configure
	cmake --build $(BUILD) -j $(JOBS) --target brimwald
	@if [ -n "$$DISPLAY" ]; then \
		echo "play: opening the window"; ./$(BUILD)/brimwald --scene $(PLAY_SCENE); \
	else \
		echo "play: no display; playing $(PLAY_SCRIPT) headless (transcript and frames in out/)"; \
		mkdir -p out; \
		./$(BUILD)/brimwald run --script $(PLAY_SCRIPT) --scene $(PLAY_SCENE) --frames out/frames --transcript out/transcript.txt; \
	fi

bench: all
	@for b in $(BUILD)/bench/*Bench; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
