// Ogg Vorbis through libvorbisenc (variable bit rate) and libvorbisfile.
#include "tools/soundgen/AudioFile.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace soundgen {

namespace {
// Frames handed to the encoder at a time.
constexpr std::size_t Block = 4096;

void WritePage(std::ofstream& out, const ogg_page& page) {
    // The page's header and body lie in separate memory and must reach the file back to back,
    // header first.
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}
} // namespace

bool WriteOgg(const AudioBuffer& buffer, const std::filesystem::path& file, float quality, int serial) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, SampleRate, quality) != 0) {
        // The info struct needs clearing even when the encoder setup fails; nothing else has been
        // initialised yet.
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "soundgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    // Vorbis requires these three header packets first, in this order: identification, comment,
    // codebooks.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // flush forces out a partly filled page, so the audio begins on a fresh page as the format
    // demands.
    while (ogg_stream_flush(&stream, &page) != 0)
        WritePage(out, page);

    std::size_t done = 0;
    bool finished = false;
    while (!finished) {
        // 10,000 frames go in as 4096, 4096 and 1808, followed by a count of 0 that marks the end.
        // An empty buffer goes straight to that end mark.
        const std::size_t count = std::min(Block, buffer.Frames() - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0); // end of stream
        } else {
            // This memory belongs to the encoder, one array per channel, and must be filled before
            // vorbis_analysis_wrote reports the count.
            float** in = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(buffer.left.begin() + static_cast<std::ptrdiff_t>(done), count, in[0]);
            std::copy_n(buffer.right.begin() + static_cast<std::ptrdiff_t>(done), count, in[1]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        // One chunk may yield several blocks or none, so everything that is ready is drained
        // before more is fed in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                // pageout hands over a page only once enough data has gathered; the remainder
                // stays in the stream for later packets.
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    WritePage(out, page);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // Ends the loop even if no end-of-stream page came out above. The flush below then writes
        // whatever is left.
        if (count == 0) finished = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        WritePage(out, page);

    // Torn down in reverse order of setup, because the block refers to the dsp state and that
    // refers to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Stream errors stick, so a failed write on an earlier page still shows here.
    return static_cast<bool>(out);
}

std::optional<AudioBuffer> ReadOgg(const std::filesystem::path& file) {
    OggVorbis_File vf;
    // Once this succeeds, vf owns the open file, so each later return must go through ov_clear.
    if (ov_fopen(file.c_str(), &vf) != 0) return std::nullopt;
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info != nullptr ? info->channels : 0;
    // -1 asks for the whole file's length; the result is negative if it cannot be determined.
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    if ((channels != 1 && channels != 2) || total < 0) {
        ov_clear(&vf);
        return std::nullopt;
    }
    AudioBuffer out(static_cast<std::size_t>(total), Edge::Clip);
    std::size_t at = 0;
    int section = 0;
    while (at < out.Frames()) {
        float** pcm = nullptr;
        // May deliver fewer frames than asked for. pcm points into the decoder's own memory, so
        // the samples are copied out before the next call.
        const long got = ov_read_float(&vf, &pcm, static_cast<int>(Block), &section);
        if (got < 0) {
            ov_clear(&vf);
            return std::nullopt;
        }
        if (got == 0) break;
        for (long i = 0; i < got && at < out.Frames(); ++i, ++at) {
            out.left[at] = pcm[0][i];
            // A mono file is copied to both sides.
            out.right[at] = pcm[channels == 2 ? 1 : 0][i];
        }
    }
    ov_clear(&vf);
    // A file that ends before its stated length is refused, not padded with silence.
    if (at != out.Frames()) return std::nullopt;
    return out;
}

} // namespace soundgen
