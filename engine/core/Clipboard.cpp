// The clipboard seam and its in-memory stand-in.
#include "engine/core/Clipboard.h"

namespace engine {

namespace {
std::string memory;
Clipboard::Reader reader;
Clipboard::Writer writer;
} // namespace

void Clipboard::SetBackend(Reader read, Writer write) {
    reader = std::move(read);
    writer = std::move(write);
}

std::string Clipboard::Get() { return reader ? reader() : memory; }

void Clipboard::Set(const std::string& text) {
    if (writer)
        writer(text);
    else
        memory = text;
}

} // namespace engine
