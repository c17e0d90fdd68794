#include "pulse_playback.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <memory>

namespace {

// One playback on a main loop of its own: connect, open a stream, write the samples as
// the server asks for them, drain, and quit the loop with the outcome.
class Playback {
public:
    explicit Playback(const PcmSound& sound)
        : bytes_(reinterpret_cast<const char*>(sound.samples.constData()))
        , left_(static_cast<size_t>(sound.samples.size()) * sizeof(qint16))
    {
        spec_.format = PA_SAMPLE_S16LE;
        spec_.rate = static_cast<uint32_t>(sound.sampleRate);
        spec_.channels = static_cast<uint8_t>(sound.channels);
    }

    QString run()
    {
        if (!pa_sample_spec_valid(&spec_))
            return QStringLiteral("unplayable sample format");
        loop_.reset(pa_mainloop_new());
        context_.reset(pa_context_new(pa_mainloop_get_api(loop_.get()), "Zorvane"));
        pa_context_set_state_callback(context_.get(), &Playback::onContextState, this);
        // A server is the desktop's to start; a sound with none is left out.
        if (pa_context_connect(context_.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return contextError();
        pa_mainloop_run(loop_.get(), nullptr);
        return failure_;
    }

private:
    struct LoopFree {
        void operator()(pa_mainloop* loop) const { pa_mainloop_free(loop); }
    };
    struct ContextFree {
        void operator()(pa_context* context) const
        {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
    };
    struct StreamFree {
        void operator()(pa_stream* stream) const { pa_stream_unref(stream); }
    };

    QString contextError() const
    {
        return QString::fromUtf8(pa_strerror(pa_context_errno(context_.get())));
    }

    void finish(const QString& failure)
    {
        failure_ = failure;
        pa_mainloop_quit(loop_.get(), 0);
    }

    static void onContextState(pa_context* context, void* self)
    {
        auto* playback = static_cast<Playback*>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            playback->openStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            playback->finish(playback->contextError());
            break;
        default:
            break;
        }
    }

    void openStream()
    {
        stream_.reset(pa_stream_new(context_.get(), "sound", &spec_, nullptr));
        if (!stream_) {
            finish(contextError());
            return;
        }
        pa_stream_set_state_callback(stream_.get(), &Playback::onStreamState, this);
        pa_stream_set_write_callback(stream_.get(), &Playback::onWritable, this);
        if (pa_stream_connect_playback(stream_.get(), nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr,
                                       nullptr)
            < 0)
            finish(contextError());
    }

    static void onStreamState(pa_stream* stream, void* self)
    {
        auto* playback = static_cast<Playback*>(self);
        if (pa_stream_get_state(stream) == PA_STREAM_FAILED)
            playback->finish(playback->contextError());
    }

    static void onWritable(pa_stream* stream, size_t wanted, void* self)
    {
        auto* playback = static_cast<Playback*>(self);
        const size_t now = std::min(wanted, playback->left_);
        if (now > 0) {
            if (pa_stream_write(stream, playback->bytes_, now, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
                playback->finish(playback->contextError());
                return;
            }
            playback->bytes_ += now;
            playback->left_ -= now;
        }
        if (playback->left_ == 0) {
            // All written: wait until the server has played it.
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_operation* drain = pa_stream_drain(stream, &Playback::onDrained, playback);
            if (drain == nullptr)
                playback->finish(playback->contextError());
            else
                pa_operation_unref(drain);
        }
    }

    static void onDrained(pa_stream*, int success, void* self)
    {
        auto* playback = static_cast<Playback*>(self);
        playback->finish(success ? QString() : playback->contextError());
    }

    pa_sample_spec spec_{};
    const char* bytes_;
    size_t left_;
    QString failure_;
    // Freed in this order at the end: the stream, its context, the loop.
    std::unique_ptr<pa_mainloop, LoopFree> loop_;
    std::unique_ptr<pa_context, ContextFree> context_;
    std::unique_ptr<pa_stream, StreamFree> stream_;
};

} // namespace

QString PlayThroughSoundServer(const PcmSound& sound)
{
    if (sound.frameCount() == 0)
        return {};
    return Playback(sound).run();
}
