#pragma once
// A zip archive built in memory (the workbook's package): each member deflated as it is written,
// so that a member of a hundred megabytes of XML never stands whole in memory, only its compressed
// bytes. The deflating runs on a thread of its own while the caller builds the next pieces.
// Members without the 64-bit extension: each holds less than 4 GiB.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct z_stream_s;

class ArchiveZip {
public:
    // `niveau`: zlib's compression level, 1 (the fastest) to 9.
    explicit ArchiveZip(int niveau);
    ~ArchiveZip();
    ArchiveZip(const ArchiveZip&) = delete;
    ArchiveZip& operator=(const ArchiveZip&) = delete;

    // A member written in pieces: Commence, Écrit as often as needed, Termine.
    void Commence(std::string_view nom);
    void Écrit(std::string_view morceau);
    void Confie(std::string&& morceau);  // a piece handed over, not copied
    void Termine();
    // A buffer already handed over and deflated, to fill again (or a new one).
    std::string TamponLibre();
    // A member written at once.
    void Ajoute(std::string_view nom, std::string_view contenu);

    // The archive's bytes, its directory written; false (and nothing) when a member could not be
    // compressed or outgrew what a zip without its 64-bit extension holds.
    bool Ferme(std::string& octets);

private:
    struct Membre {
        std::string nom;
        std::uint32_t crc = 0;
        std::uint64_t taille = 0, tailleCompressée = 0, position = 0;
    };
    void Déflate(const char* données, std::size_t taille, int vidage);
    void Compresse(std::string_view morceau);
    void EnTêteLocal(const Membre& m, std::size_t position);
    void Travaille();
    void Attend();  // until every piece handed over is deflated

    std::unique_ptr<z_stream_s> flux_;
    std::string octets_;
    std::size_t utilisés_ = 0;  // octets_ is kept longer than its content, for deflate to write into
    std::vector<Membre> membres_;
    // The members' date: 1 January 1980, 00:00, the same bytes for the same content.
    static constexpr std::uint16_t heure_ = 0, date_ = (1 << 5) | 1;
    bool enCours_ = false;
    std::atomic<bool> échec_ = false;

    // The pieces waiting for the deflating thread, and those it emptied.
    std::mutex verrou_;
    std::condition_variable signal_;
    std::deque<std::string> file_, libres_;
    bool occupé_ = false, arrêt_ = false;
    std::thread travailleur_;
};
