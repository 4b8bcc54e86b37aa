/*
 * Builds a zip archive in one growing buffer, each member deflated as its pieces arrive. Commence
 * leaves room for a local header, Confie queues pieces that Travaille compresses on the second
 * thread, and Termine ends the stream and goes back to fill the header in. Ferme then appends the
 * central directory and gives the bytes away. The buffer, the zlib stream and the member list are
 * used without the lock, so Commence, Termine and Ferme first wait in Attend until the worker is
 * idle. A failure is remembered in échec_, and Ferme then returns false.
 */
#include "calculation/ArchiveZip.h"

#include <zlib.h>

#include <algorithm>
#include <system_error>
#include <limits>

namespace {

constexpr std::uint32_t SignatureLocale = 0x04034b50;
constexpr std::uint32_t SignatureCentrale = 0x02014b50;
constexpr std::uint32_t SignatureFin = 0x06054b50;
constexpr std::uint16_t Version = 20;  // 2.0: deflate
constexpr std::uint16_t Déflation = 8;
constexpr std::size_t TailleEnTêteLocal = 30;
// The most a zip field of 32 bits holds; zlib takes at most this much at once.
constexpr std::uint64_t Maxi32 = std::numeric_limits<std::uint32_t>::max();
// 1 GiB, which fits zlib's 32-bit counters avail_in and avail_out.
constexpr std::size_t MorceauZlib = 1u << 30;
// The room deflate is given to write into each time.
constexpr std::size_t RéserveSortie = 1u << 18;

void Pose16(char* p, std::uint16_t v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>(v >> 8);
}
// Zip fields are stored low byte first, whatever the machine's own order: 0x04034b50 becomes 50 4b
// 03 04.
void Pose32(char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Ajoute16(std::string& s, std::uint16_t v)
{
    char b[2];
    Pose16(b, v);
    s.append(b, 2);
}
void Ajoute32(std::string& s, std::uint32_t v)
{
    char b[4];
    Pose32(b, v);
    s.append(b, 4);
}

}  // namespace

ArchiveZip::ArchiveZip(int niveau) : flux_(std::make_unique<z_stream_s>())
{
    *flux_ = {};
    // Raw deflate (no zlib header): what a zip member holds.
    if (deflateInit2(flux_.get(), niveau, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) échec_ = true;
    // Started once the stream is ready, since the worker uses it. If no thread starts,
    // travailleur_ stays not joinable, which Confie and Attend test.
    try {
        travailleur_ = std::thread([this] { Travaille(); });
    } catch (const std::system_error&) {
        // No second thread: the caller deflates each piece itself.
    }
}

ArchiveZip::~ArchiveZip()
{
    if (travailleur_.joinable()) {
        {
            // Set under the lock, so that the worker cannot miss the signal between testing its
            // condition and going to sleep.
            const std::lock_guard<std::mutex> l(verrou_);
            arrêt_ = true;
        }
        signal_.notify_all();
        travailleur_.join();
    }
    // Only after the join: until then the worker may still be deflating with this stream.
    deflateEnd(flux_.get());
}

void ArchiveZip::Travaille()
{
    std::unique_lock<std::mutex> l(verrou_);
    for (;;) {
        signal_.wait(l, [this] { return arrêt_ || !file_.empty(); });
        // A stop alone does not end the loop: pieces still queued are compressed first, and the
        // thread leaves once the queue is empty.
        if (file_.empty()) return;
        std::string morceau = std::move(file_.front());
        file_.pop_front();
        // Set before the lock is released: the queue may now be empty while this piece is still
        // being compressed, and Attend must not return yet.
        occupé_ = true;
        // Compression runs unlocked, so the caller can queue the next piece meanwhile.
        l.unlock();
        Compresse(morceau);
        morceau.clear();
        l.lock();
        occupé_ = false;
        // At most four emptied buffers are kept for TamponLibre; others are freed.
        if (libres_.size() < 4) libres_.push_back(std::move(morceau));
        // One condition variable serves the worker, Attend and a Confie waiting for room, hence
        // notify_all rather than notify_one.
        signal_.notify_all();
    }
}

void ArchiveZip::Attend()
{
    if (!travailleur_.joinable()) return;
    std::unique_lock<std::mutex> l(verrou_);
    signal_.wait(l, [this] { return file_.empty() && !occupé_; });
}

std::string ArchiveZip::TamponLibre()
{
    const std::lock_guard<std::mutex> l(verrou_);
    if (libres_.empty()) return {};
    std::string t = std::move(libres_.front());
    libres_.pop_front();
    return t;
}

void ArchiveZip::EnTêteLocal(const Membre& m, std::size_t position)
{
    char* p = octets_.data() + position;
    Pose32(p, SignatureLocale);
    Pose16(p + 4, Version);
    Pose16(p + 6, 0);
    Pose16(p + 8, Déflation);
    Pose16(p + 10, heure_);
    Pose16(p + 12, date_);
    Pose32(p + 14, m.crc);
    Pose32(p + 18, static_cast<std::uint32_t>(m.tailleCompressée));
    Pose32(p + 22, static_cast<std::uint32_t>(m.taille));
    Pose16(p + 26, static_cast<std::uint16_t>(m.nom.size()));
    Pose16(p + 28, 0);
    std::copy(m.nom.begin(), m.nom.end(), p + TailleEnTêteLocal);
}

void ArchiveZip::Commence(std::string_view nom)
{
    // The worker writes to octets_ and to the last member without the lock; growing either
    // container here while it runs would pull the memory from under it.
    Attend();
    if (échec_) return;
    Membre m;
    m.nom = std::string(nom);
    m.position = utilisés_;
    m.crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
    // The local header's place: it is written once the sizes and the check sum are known.
    const std::size_t place = TailleEnTêteLocal + m.nom.size();
    if (octets_.size() < utilisés_ + place + RéserveSortie) octets_.resize(std::max(2 * octets_.size(), utilisés_ + place + RéserveSortie));
    utilisés_ += place;
    membres_.push_back(std::move(m));
    enCours_ = true;
}

void ArchiveZip::Déflate(const char* données, std::size_t taille, int vidage)
{
    z_stream_s& z = *flux_;
    do {
        const std::size_t prise = std::min(taille, MorceauZlib);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(données));
        z.avail_in = static_cast<uInt>(prise);
        // The caller's flush goes with the last slice only. For 2.5 GiB the slices are 1, 1 and
        // 0.5 GiB, and the first two pass Z_NO_FLUSH; finishing earlier would end the stream too
        // soon.
        const int vidageMorceau = prise == taille ? vidage : Z_NO_FLUSH;
        int r;
        do {
            // Doubling keeps the number of copies low as the archive grows. The output pointer is
            // taken afresh on each turn because resize may move the buffer.
            if (octets_.size() - utilisés_ < RéserveSortie) octets_.resize(std::max(2 * octets_.size(), utilisés_ + RéserveSortie));
            const std::size_t libres = octets_.size() - utilisés_;
            z.next_out = reinterpret_cast<Bytef*>(octets_.data() + utilisés_);
            z.avail_out = static_cast<uInt>(std::min<std::size_t>(libres, MorceauZlib));
            const uInt avant = z.avail_out;
            r = deflate(&z, vidageMorceau);
            utilisés_ += avant - z.avail_out;
            if (r == Z_STREAM_ERROR) {
                échec_ = true;
                return;
            }
        } while (z.avail_in > 0 || (vidageMorceau == Z_FINISH && r != Z_STREAM_END) || z.avail_out == 0);
        données += prise;
        taille -= prise;
    } while (taille > 0);
}

void ArchiveZip::Écrit(std::string_view morceau)
{
    if (échec_ || !enCours_ || morceau.empty()) return;
    Confie(std::string(morceau));
}

void ArchiveZip::Confie(std::string&& morceau)
{
    // échec_ is atomic because the worker may set it while the caller reads it here without the
    // lock.
    if (échec_ || !enCours_ || morceau.empty()) return;
    // Without a second thread the piece is deflated before the call returns.
    if (!travailleur_.joinable()) {
        Compresse(morceau);
        return;
    }
    std::unique_lock<std::mutex> l(verrou_);
    // Two pieces waiting at most: memory stays a few buffers whatever the member's size.
    signal_.wait(l, [this] { return file_.size() < 2; });
    file_.push_back(std::move(morceau));
    signal_.notify_all();
}

void ArchiveZip::Compresse(std::string_view morceau)
{
    if (échec_) return;
    Membre& m = membres_.back();
    for (std::size_t fait = 0; fait < morceau.size();) {
        const std::size_t prise = std::min(morceau.size() - fait, MorceauZlib);
        // The check sum covers the uncompressed bytes and carries on from the previous piece, so
        // pieces must be compressed in the order they were handed over.
        m.crc = static_cast<std::uint32_t>(crc32(m.crc, reinterpret_cast<const Bytef*>(morceau.data() + fait), static_cast<uInt>(prise)));
        fait += prise;
    }
    m.taille += morceau.size();
    Déflate(morceau.data(), morceau.size(), Z_NO_FLUSH);
}

void ArchiveZip::Termine()
{
    Attend();
    if (échec_ || !enCours_) return;
    enCours_ = false;
    // Runs on the caller's thread, the worker being idle after Attend. With no input it still
    // writes the stream's end, so a member without any piece is valid too.
    Déflate(nullptr, 0, Z_FINISH);
    if (échec_) return;
    Membre& m = membres_.back();
    // What was written since the member's start, less its header and name: from position 0 with an
    // 8-byte name and utilisés_ at 138, 138 - 0 - 30 - 8 = 100.
    m.tailleCompressée = utilisés_ - m.position - TailleEnTêteLocal - m.nom.size();
    // Sizes and position must fit 32-bit fields. The reset lets the next member start an
    // independent stream with the same settings.
    if (m.taille > Maxi32 || m.tailleCompressée > Maxi32 || m.position > Maxi32 || deflateReset(flux_.get()) != Z_OK) {
        échec_ = true;
        return;
    }
    EnTêteLocal(m, m.position);
}

void ArchiveZip::Ajoute(std::string_view nom, std::string_view contenu)
{
    Commence(nom);
    Écrit(contenu);
    Termine();
}

bool ArchiveZip::Ferme(std::string& octets)
{
    Attend();
    octets.clear();
    // The end record counts members in 16 bits, so 65535 at most; a member still open also refuses
    // the closing.
    if (échec_ || enCours_ || membres_.size() > 0xFFFF) return false;
    // Cuts off the spare room kept for deflate, so that the directory follows the last member
    // directly.
    octets_.resize(utilisés_);
    const std::size_t début = octets_.size();
    for (const Membre& m : membres_) {
        Ajoute32(octets_, SignatureCentrale);
        Ajoute16(octets_, Version);  // made by
        Ajoute16(octets_, Version);  // needed
        Ajoute16(octets_, 0);
        Ajoute16(octets_, Déflation);
        Ajoute16(octets_, heure_);
        Ajoute16(octets_, date_);
        Ajoute32(octets_, m.crc);
        Ajoute32(octets_, static_cast<std::uint32_t>(m.tailleCompressée));
        Ajoute32(octets_, static_cast<std::uint32_t>(m.taille));
        Ajoute16(octets_, static_cast<std::uint16_t>(m.nom.size()));
        Ajoute16(octets_, 0);  // extra field
        Ajoute16(octets_, 0);  // comment
        Ajoute16(octets_, 0);  // disk
        Ajoute16(octets_, 0);  // internal attributes
        Ajoute32(octets_, 0);  // external attributes
        Ajoute32(octets_, static_cast<std::uint32_t>(m.position));
        octets_ += m.nom;
    }
    const std::size_t taille = octets_.size() - début;
    if (début > Maxi32 || taille > Maxi32) return false;
    Ajoute32(octets_, SignatureFin);
    Ajoute16(octets_, 0);
    Ajoute16(octets_, 0);
    // The count is written twice: entries on this disk, then entries in all, equal since the
    // archive has one disk.
    Ajoute16(octets_, static_cast<std::uint16_t>(membres_.size()));
    Ajoute16(octets_, static_cast<std::uint16_t>(membres_.size()));
    Ajoute32(octets_, static_cast<std::uint32_t>(taille));
    Ajoute32(octets_, static_cast<std::uint32_t>(début));
    Ajoute16(octets_, 0);
    octets = std::move(octets_);
    // Emptied along with the counters, so that a further archive can start at position 0.
    octets_.clear();
    utilisés_ = 0;
    membres_.clear();
    return true;
}
