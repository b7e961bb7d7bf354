// Zip archives written and read with libzip; the files go through the file
// system seam by a libzip source of their own.
#include "foundation/systeme/CompresseurLibZip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

struct TCompresseurLibZip::TArchive {
  zip_t* Zip = nullptr;
  zip_source_t* Memoire = nullptr;  // kept past zip_close for an archive in memory
  ~TArchive() {
    if (Memoire) zip_source_free(Memoire);
  }
};

struct TDecompresseurLibZip::TArchive {
  zip_t* Zip = nullptr;
  std::string Octets;  // the archive read from memory, kept while it is open
  std::string Chemin;  // the archive's file, native form (none from memory)
  // The stored names holding a control character, read once per archive.
  std::optional<std::vector<std::string>> NomsControle;
};

namespace {

TS_RESOURCESTRING(
    RS_NomZipControle,
    u"Le nom de l'entrée %s (n° %d) de l'archive %s contient un caractère de contrôle : elle n'est "
    u"pas extraite");
TS_RESOURCESTRING(
    RS_NomsZipInverifiables,
    u"Les noms des entrées de l'archive %s ne peuvent être vérifiés : elle n'est pas extraite");

UString TexteZip(zip_t* AZip) {
  return DepuisUtf8(zip_strerror(AZip));
}

UString TexteErreurZip(int ACode) {
  zip_error_t e;
  zip_error_init_with_code(&e, ACode);
  UString r = DepuisUtf8(zip_error_strerror(&e));
  zip_error_fini(&e);
  return r;
}

bool CommencePar(const UString& ATexte, const UString& APrefixe) {
  return ATexte.size() >= APrefixe.size() && ATexte.compare(0, APrefixe.size(), APrefixe) == 0;
}

std::string DossierDe(const std::string& AChemin) {
  const size_t p = AChemin.find_last_of('/');
  if (p == std::string::npos) return ".";
  return p == 0 ? "/" : AChemin.substr(0, p);
}

// A libzip source over one file of the seam: read (the files added, the
// archives read) or, for the archive written, written under a temporary name
// created beside it and renamed over it once synchronised.
class TSourceZipSysteme {
 public:
  TSourceZipSysteme(std::string AChemin, bool AEcrite)
      : FChemin(std::move(AChemin)), FEcrite(AEcrite) {
    zip_error_init(&FErreur);
  }
  ~TSourceZipSysteme() {
    AbandonnerEcriture();
    zip_error_fini(&FErreur);
  }
  TSourceZipSysteme(const TSourceZipSysteme&) = delete;
  TSourceZipSysteme& operator=(const TSourceZipSysteme&) = delete;

  // The source of the file; nullptr with AErreur set on failure.
  static zip_source_t* Creer(const std::string& AChemin, bool AEcrite, zip_error_t* AErreur) {
    auto LEtat = std::make_unique<TSourceZipSysteme>(AChemin, AEcrite);
    zip_source_t* s = zip_source_function_create(&Rappel, LEtat.get(), AErreur);
    if (s) LEtat.release();
    return s;
  }

 private:
  static zip_int64_t Rappel(void* AEtat, void* AData, zip_uint64_t ATaille,
                            zip_source_cmd_t ACommande) {
    return static_cast<TSourceZipSysteme*>(AEtat)->Traiter(AData, ATaille, ACommande);
  }

  zip_int64_t Echec(int ACodeZip, int AErrno) {
    zip_error_set(&FErreur, ACodeZip, AErrno);
    return -1;
  }

  void AbandonnerEcriture() {
    if (FTemporaire.empty()) return;
    FEcriture.Fermer();
    SystemeFichiers().Supprimer(FTemporaire);
    FTemporaire.clear();
  }

  // Positions are kept here and given to pread and pwrite: libzip does not
  // free everything when a position cannot be told.
  zip_int64_t Positionner(zip_uint64_t& APosition, zip_uint64_t ATailleFichier, void* AData,
                          zip_uint64_t ATaille) {
    zip_int64_t p =
        zip_source_seek_compute_offset(APosition, ATailleFichier, AData, ATaille, &FErreur);
    if (p < 0) return -1;
    APosition = static_cast<zip_uint64_t>(p);
    return 0;
  }

  zip_int64_t Traiter(void* AData, zip_uint64_t ATaille, zip_source_cmd_t ACommande) {
    ISystemeFichiers& LSysteme = SystemeFichiers();
    switch (ACommande) {
      case ZIP_SOURCE_OPEN: {
        FLecture.Prendre(LSysteme.Ouvrir(FChemin, O_RDONLY | O_CLOEXEC));
        struct stat e;
        if (!FLecture.Valide() || LSysteme.EtatOuvert(FLecture.Get(), &e) != 0) {
          const int LErreur = errno;
          FLecture.Fermer();
          return Echec(ZIP_ER_OPEN, LErreur);
        }
        FTailleLecture = static_cast<zip_uint64_t>(e.st_size);
        FPositionLecture = 0;
        return 0;
      }
      case ZIP_SOURCE_READ: {
        for (;;) {
          ssize_t n =
              LSysteme.LireA(FLecture.Get(), AData, ATaille, static_cast<off_t>(FPositionLecture));
          if (n >= 0) {
            FPositionLecture += static_cast<zip_uint64_t>(n);
            return n;
          }
          if (errno != EINTR) return Echec(ZIP_ER_READ, errno);
        }
      }
      case ZIP_SOURCE_CLOSE:
        FLecture.Fermer();
        return 0;
      case ZIP_SOURCE_STAT: {
        auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, AData, ATaille, &FErreur);
        if (!st) return -1;
        struct stat e;
        int r = FLecture.Valide() ? LSysteme.EtatOuvert(FLecture.Get(), &e)
                                  : LSysteme.EtatChemin(FChemin, &e);
        // ENOENT read as "no such archive yet" by libzip.
        if (r != 0) return Echec(ZIP_ER_READ, errno);
        zip_stat_init(st);
        st->size = static_cast<zip_uint64_t>(e.st_size);
        st->mtime = e.st_mtime;
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(*st);
      }
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&FErreur, AData, ATaille);
      case ZIP_SOURCE_FREE:
        delete this;
        return 0;
      case ZIP_SOURCE_SEEK:
        return Positionner(FPositionLecture, FTailleLecture, AData, ATaille);
      case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(FPositionLecture);
      case ZIP_SOURCE_BEGIN_WRITE: {
        AbandonnerEcriture();
        // Eight random characters: the name stays within the system's limit.
        std::string LTemporaire = FChemin + "." + VersUtf8(NouveauGUID().VersTexte().substr(1, 8));
        FEcriture.Prendre(
            LSysteme.Ouvrir(LTemporaire, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!FEcriture.Valide()) return Echec(ZIP_ER_TMPOPEN, errno);
        FTemporaire = std::move(LTemporaire);
        FPositionEcriture = FTailleEcriture = 0;
        return 0;
      }
      case ZIP_SOURCE_WRITE: {
        const char* LDonnees = static_cast<const char*>(AData);
        zip_uint64_t LEcrit = 0;
        while (LEcrit < ATaille) {
          ssize_t n = LSysteme.EcrireA(FEcriture.Get(), LDonnees + LEcrit, ATaille - LEcrit,
                                       static_cast<off_t>(FPositionEcriture + LEcrit));
          if (n < 0 && errno == EINTR) continue;
          if (n <= 0) return Echec(ZIP_ER_WRITE, n < 0 ? errno : EIO);
          LEcrit += static_cast<zip_uint64_t>(n);
        }
        FPositionEcriture += ATaille;
        FTailleEcriture = std::max(FTailleEcriture, FPositionEcriture);
        return static_cast<zip_int64_t>(ATaille);
      }
      case ZIP_SOURCE_SEEK_WRITE:
        return Positionner(FPositionEcriture, FTailleEcriture, AData, ATaille);
      case ZIP_SOURCE_TELL_WRITE:
        return static_cast<zip_int64_t>(FPositionEcriture);
      case ZIP_SOURCE_COMMIT_WRITE: {
        int e = 0;
        if (LSysteme.Synchroniser(FEcriture.Get()) != 0 || FEcriture.Fermer() != 0 ||
            LSysteme.Renommer(FTemporaire, FChemin) != 0)
          e = errno;
        if (e != 0) {
          AbandonnerEcriture();
          return Echec(ZIP_ER_WRITE, e);
        }
        FTemporaire.clear();
        if (LSysteme.SynchroniserDossier(DossierDe(FChemin)) != 0)
          return Echec(ZIP_ER_WRITE, errno);
        return 0;
      }
      case ZIP_SOURCE_ROLLBACK_WRITE:
        AbandonnerEcriture();
        return 0;
      case ZIP_SOURCE_REMOVE:
        if (LSysteme.Supprimer(FChemin) != 0 && errno != ENOENT) return Echec(ZIP_ER_REMOVE, errno);
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        return FEcrite ? ZIP_SOURCE_SUPPORTS_WRITABLE : ZIP_SOURCE_SUPPORTS_SEEKABLE;
      default:
        return Echec(ZIP_ER_OPNOTSUPP, 0);
    }
  }

  std::string FChemin;
  bool FEcrite;
  std::string FTemporaire;  // the archive being written, until renamed
  zip_uint64_t FTailleLecture = 0, FPositionLecture = 0;
  zip_uint64_t FTailleEcriture = 0, FPositionEcriture = 0;
  TDescripteurFichier FLecture, FEcriture;
  zip_error_t FErreur;
};

// Reads the content of an entry into AEcrire, piece by piece, checked
// against its declared size. False with AErreur set when libzip fails or the
// entry holds more than it declares; false without AErreur when AEcrire does.
bool LireEntreeZip(zip_t* AZip, zip_uint64_t AIndice,
                   const std::function<bool(const char*, size_t)>& AEcrire, UString& AErreur) {
  zip_stat_t st;
  if (zip_stat_index(AZip, AIndice, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    AErreur = TexteZip(AZip);
    return false;
  }
  zip_file_t* f = zip_fopen_index(AZip, AIndice, 0);
  if (!f) {
    AErreur = TexteZip(AZip);
    return false;
  }
  char LTampon[65536];
  zip_uint64_t LLu = 0;
  bool LBon = true;
  for (;;) {
    zip_int64_t n = zip_fread(f, LTampon, sizeof LTampon);
    if (n < 0) {
      AErreur = DepuisUtf8(zip_file_strerror(f));
      LBon = false;
      break;
    }
    if (n == 0) break;
    LLu += static_cast<zip_uint64_t>(n);
    if (LLu > st.size) {
      AErreur = TexteErreurZip(ZIP_ER_INCONS);
      LBon = false;
      break;
    }
    if (!AEcrire(LTampon, static_cast<size_t>(n))) {
      LBon = false;
      break;
    }
  }
  zip_fclose(f);
  return LBon;
}

// Writes the entry AIndice as the file AChemin (mode 0600): under a temporary
// name beside it, created exclusively without following a link,
// synchronised, then renamed. False with AErreur set on failure (no
// temporary file left).
bool ExtraireFichierZip(zip_t* AZip, zip_uint64_t AIndice, const std::string& AChemin,
                        UString& AErreur) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  const std::string LDossier = DossierDe(AChemin);
  const std::string LTemporaire = LDossier + "/" + VersUtf8(NouveauGUID().VersTexte()) + ".tmp";
  TDescripteurFichier f(
      LSysteme.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!f.Valide()) {
    AErreur = DepuisUtf8(std::strerror(errno));
    return false;
  }
  int LErrno = 0;
  // Readable by its owner only, whatever the umask (a restored base holds secrets).
  if (LSysteme.ChangerModeOuvert(f.Get(), 0600) != 0) {
    AErreur = DepuisUtf8(std::strerror(errno));
    f.Fermer();
    LSysteme.Supprimer(LTemporaire);
    return false;
  }
  auto Ecrire = [&](const char* ADonnees, size_t ATaille) {
    if (EcrireTout(f.Get(), ADonnees, ATaille)) return true;
    LErrno = errno;
    return false;
  };
  bool LBon = LireEntreeZip(AZip, AIndice, Ecrire, AErreur);
  if (LBon && (LSysteme.Synchroniser(f.Get()) != 0 || f.Fermer() != 0 ||
               LSysteme.Renommer(LTemporaire, AChemin) != 0 ||
               LSysteme.SynchroniserDossier(LDossier) != 0)) {
    LErrno = errno;
    LBon = false;
  }
  if (LBon) return true;
  if (LErrno != 0) AErreur = DepuisUtf8(std::strerror(LErrno));
  f.Fermer();
  LSysteme.Supprimer(LTemporaire);
  return false;
}

// --- The names of the entries as the archive stores them.

// Reads ATaille bytes of the archive at APosition into AOctets; false when
// they are not all there.
using TLectureArchiveZip =
    std::function<bool(uint64_t APosition, size_t ATaille, std::string& AOctets)>;

// The little-endian number of ATaille bytes at APosition.
uint64_t LireLEZip(std::string_view AOctets, size_t APosition, size_t ATaille) {
  uint64_t v = 0;
  for (size_t k = ATaille; k-- > 0;)
    v = (v << 8) | static_cast<unsigned char>(AOctets[APosition + k]);
  return v;
}

bool EstOctetControleZip(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}
bool ContientOctetControleZip(std::string_view s) {
  return std::any_of(s.begin(), s.end(),
                     [](char c) { return EstOctetControleZip(static_cast<unsigned char>(c)); });
}
// C0 and C1 controls and DEL, in a name as libzip gives it.
bool EstControleZip(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}
bool ContientControleZip(UStringView s) {
  return std::any_of(s.begin(), s.end(), EstControleZip);
}

// One entry of a central directory: its name's bytes, and the name of its
// Info-ZIP Unicode path field (0x7075) when it has one.
struct TNomStockeZip {
  std::string Nom;
  std::optional<std::string> NomUnicode;
};

// The names of the central directory that the end record at AFin points at
// (through the Zip64 end record when its locator comes just before, as
// libzip reads it), in order; false when it cannot be read or does not hold
// ANombre entries.
bool LireNomsRepertoireCentralZip(const TLectureArchiveZip& ALire, uint64_t ATailleArchive,
                                  uint64_t AFin, uint64_t ANombre,
                                  std::vector<TNomStockeZip>& ANoms) {
  std::string e, l;
  if (!ALire(AFin, 22, e)) return false;
  uint64_t LNombre = LireLEZip(e, 10, 2), LTaille = LireLEZip(e, 12, 4),
           LDebut = LireLEZip(e, 16, 4);
  if (AFin >= 20 && ALire(AFin - 20, 20, l) && LireLEZip(l, 0, 4) == 0x07064b50) {
    std::string z;
    if (!ALire(LireLEZip(l, 8, 8), 56, z) || LireLEZip(z, 0, 4) != 0x06064b50) return false;
    LNombre = LireLEZip(z, 32, 8);
    LTaille = LireLEZip(z, 40, 8);
    LDebut = LireLEZip(z, 48, 8);
  }
  if (LNombre != ANombre || LDebut > ATailleArchive || LTaille > ATailleArchive - LDebut)
    return false;
  ANoms.clear();
  const uint64_t LFin = LDebut + LTaille;
  std::string h, v;
  for (uint64_t p = LDebut, k = 0; k < LNombre; ++k) {
    if (LFin - p < 46 || !ALire(p, 46, h) || LireLEZip(h, 0, 4) != 0x02014b50) return false;
    const size_t LNom = LireLEZip(h, 28, 2), LExtra = LireLEZip(h, 30, 2),
                 LCommentaire = LireLEZip(h, 32, 2);
    if (LFin - p - 46 < LNom + LExtra + LCommentaire || !ALire(p + 46, LNom + LExtra, v))
      return false;
    TNomStockeZip n;
    n.Nom = v.substr(0, LNom);
    // Extra fields: identifier, size, data; the Unicode path: version, CRC, name.
    for (size_t q = LNom; v.size() - q >= 4;) {
      const size_t LId = LireLEZip(v, q, 2), LTailleChamp = LireLEZip(v, q + 2, 2);
      if (v.size() - q - 4 < LTailleChamp) break;
      if (LId == 0x7075 && LTailleChamp >= 5) n.NomUnicode = v.substr(q + 9, LTailleChamp - 5);
      q += 4 + LTailleChamp;
    }
    ANoms.push_back(std::move(n));
    p += 46 + LNom + LExtra + LCommentaire;
  }
  return true;
}

// The names libzip lists are those of ANoms as libzip reads them: a NUL
// becomes a space, and a Unicode path ends at its first NUL.
bool MemesNomsZip(zip_t* AZip, const std::vector<TNomStockeZip>& ANoms) {
  for (size_t k = 0; k < ANoms.size(); ++k) {
    const char* LNom = zip_get_name(AZip, k, ZIP_FL_ENC_RAW);
    if (!LNom) return false;
    std::string LLu = ANoms[k].Nom;
    std::replace(LLu.begin(), LLu.end(), '\0', ' ');
    if (LLu == LNom) continue;
    if (!ANoms[k].NomUnicode || std::string_view(ANoms[k].NomUnicode->c_str()) != LNom)
      return false;
  }
  return true;
}

// For each entry of the open archive (read through ALire, ATailleArchive
// bytes), its stored name or Unicode path when that holds a control
// character (NUL, which libzip reads as a space or as the name's end,
// included), else nothing. The end records are looked for in the archive's
// last 65,557 bytes, as libzip does, and each central directory that gives
// libzip's names is checked, so that none is taken for another. None at all
// when no central directory gives them.
std::optional<std::vector<std::string>> EntreesNomsControleZip(zip_t* AZip,
                                                               const TLectureArchiveZip& ALire,
                                                               uint64_t ATailleArchive) {
  const zip_int64_t n = zip_get_num_entries(AZip, 0);
  if (n < 0) return std::nullopt;
  std::vector<std::string> r(static_cast<size_t>(n));
  if (n == 0) return r;
  const size_t LQueue = static_cast<size_t>(std::min<uint64_t>(ATailleArchive, 65535 + 22));
  std::string LFin;
  if (LQueue < 22 || !ALire(ATailleArchive - LQueue, LQueue, LFin)) return std::nullopt;
  bool LTrouve = false;
  int LEssais = 0;  // end records read: a comment may hold false ones, never many
  std::vector<TNomStockeZip> LNoms;
  for (size_t p = LQueue - 22 + 1; p-- > 0;) {
    if (LFin.compare(p, 4, "PK\x05\x06") != 0) continue;
    if (++LEssais > 16) return std::nullopt;
    if (!LireNomsRepertoireCentralZip(ALire, ATailleArchive, ATailleArchive - LQueue + p,
                                      static_cast<uint64_t>(n), LNoms) ||
        !MemesNomsZip(AZip, LNoms))
      continue;
    LTrouve = true;
    for (size_t k = 0; k < LNoms.size(); ++k) {
      if (ContientOctetControleZip(LNoms[k].Nom))
        r[k] = LNoms[k].Nom;
      else if (LNoms[k].NomUnicode && ContientOctetControleZip(*LNoms[k].NomUnicode))
        r[k] = *LNoms[k].NomUnicode;
    }
  }
  if (!LTrouve) return std::nullopt;
  return r;
}

// The name of an entry for a message: its control characters as "\xNN".
UString NomAfficheZip(UStringView ANom) {
  UString r;
  for (char16_t c : ANom) {
    if (!EstControleZip(c)) {
      r += c;
      continue;
    }
    static const char16_t KHexa[] = u"0123456789ABCDEF";
    r += u"\\x";
    r += KHexa[(c >> 4) & 0xF];
    r += KHexa[c & 0xF];
  }
  return r;
}
UString NomAfficheZip(std::string_view AOctets) {
  std::string LTexte;
  for (char c : AOctets) {
    if (!EstOctetControleZip(static_cast<unsigned char>(c))) {
      LTexte += c;
      continue;
    }
    static const char KHexa[] = "0123456789ABCDEF";
    LTexte += "\\x";
    LTexte += KHexa[(static_cast<unsigned char>(c) >> 4) & 0xF];
    LTexte += KHexa[c & 0xF];
  }
  return NomAfficheZip(DepuisUtf8(LTexte));
}

// EntreesNomsControleZip over an archive held in AOctets, or read from the
// file AChemin through the seam; raises when the names cannot be checked.
std::vector<std::string> NomsControleArchiveZip(zip_t* AZip, const std::string& AOctets,
                                                const std::string& AChemin,
                                                const UString& ANomArchive) {
  std::optional<std::vector<std::string>> r;
  if (AChemin.empty()) {
    auto LLire = [&AOctets](uint64_t p, size_t n, std::string& o) {
      if (p > AOctets.size() || n > AOctets.size() - p) return false;
      o.assign(AOctets, static_cast<size_t>(p), n);
      return true;
    };
    r = EntreesNomsControleZip(AZip, LLire, AOctets.size());
  } else {
    ISystemeFichiers& LSysteme = SystemeFichiers();
    TDescripteurFichier f(LSysteme.Ouvrir(AChemin, O_RDONLY | O_CLOEXEC));
    struct stat e;
    if (f.Valide() && LSysteme.EtatOuvert(f.Get(), &e) == 0) {
      const uint64_t LTaille = static_cast<uint64_t>(e.st_size);
      auto LLire = [&](uint64_t p, size_t n, std::string& o) {
        if (p > LTaille || n > LTaille - p) return false;
        o.resize(n);
        for (size_t k = 0; k < n;) {
          const ssize_t l = LSysteme.LireA(f.Get(), o.data() + k, n - k, static_cast<off_t>(p + k));
          if (l < 0 && errno == EINTR) continue;
          if (l <= 0) return false;
          k += static_cast<size_t>(l);
        }
        return true;
      };
      r = EntreesNomsControleZip(AZip, LLire, LTaille);
    }
  }
  if (!r) throw Exception(Format(RS_NomsZipInverifiables, {ANomArchive}));
  return std::move(*r);
}

// Raises, naming the entry, when its name (ANom as libzip gives it, AStocke
// as stored when that holds a control character) holds a control character.
void VerifierNomEntreeZip(UStringView ANom, const std::string& AStocke, size_t AIndice,
                          const UString& AArchive) {
  if (AStocke.empty() && !ContientControleZip(ANom)) return;
  const UString LNom =
      AStocke.empty() ? NomAfficheZip(ANom) : NomAfficheZip(std::string_view(AStocke));
  throw Exception(Format(RS_NomZipControle, {LNom, static_cast<int64_t>(AIndice + 1), AArchive}));
}

// --- Extraction into a private folder.

// Creates the missing folders of AChemin (its existing ancestors are kept),
// each 0700 whatever the umask; those created are appended to ACrees,
// parents first. False with errno set on failure.
bool CreerDossiersPrivesZip(const std::string& AChemin, std::vector<std::string>& ACrees) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  std::vector<std::string> LManquants;
  std::string p = AChemin;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  for (;;) {
    struct stat e;
    if (LSysteme.EtatChemin(p, &e) == 0) {
      if (S_ISDIR(e.st_mode)) break;
      errno = ENOTDIR;
      return false;
    }
    if (errno != ENOENT) return false;
    LManquants.push_back(p);
    const std::string LParent = DossierDe(p);
    if (LParent == p || LParent == ".") break;
    p = LParent;
  }
  for (size_t k = LManquants.size(); k-- > 0;) {
    const std::string& d = LManquants[k];
    if (LSysteme.CreerDossier(d, 0700) != 0) return false;
    ACrees.push_back(d);
    if (LSysteme.ChangerMode(d, 0700) != 0) return false;
  }
  return true;
}

// Removes a folder and everything below it, links removed, never followed.
void SupprimerArborescenceZip(const std::string& AChemin) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  TDescripteurFichier d(LSysteme.Ouvrir(AChemin, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (d.Valide()) {
    std::vector<TEntreeDossier> LEntrees;
    LSysteme.ListerDossier(d.Get(), LEntrees);
    for (const TEntreeDossier& e : LEntrees) {
      const std::string LChemin = AChemin + "/" + e.Nom;
      struct stat s;
      if (LSysteme.EtatLien(LChemin, &s) == 0 && S_ISDIR(s.st_mode))
        SupprimerArborescenceZip(LChemin);
      else
        LSysteme.Supprimer(LChemin);
    }
  }
  LSysteme.SupprimerDossier(AChemin);
}

// The private folder of one extraction: created beside its destination
// (with the destination's missing parents), 0700; removed, with those
// parents, unless the extraction was put in place.
class TExtractionPriveeZip {
 public:
  explicit TExtractionPriveeZip(std::string ADestination) : FDestination(std::move(ADestination)) {}
  ~TExtractionPriveeZip() {
    if (!FPrive.empty()) SupprimerArborescenceZip(FPrive);
    for (size_t k = FParentsCrees.size(); k-- > 0;)
      SystemeFichiers().SupprimerDossier(FParentsCrees[k]);
  }
  TExtractionPriveeZip(const TExtractionPriveeZip&) = delete;
  TExtractionPriveeZip& operator=(const TExtractionPriveeZip&) = delete;

  // False with errno set when the folder cannot be made.
  bool Creer() {
    const std::string LParent = DossierDe(FDestination);
    if (!CreerDossiersPrivesZip(LParent, FParentsCrees)) return false;
    for (int k = 0; k < 100; ++k) {
      // Eight random characters: a short name, whatever the destination's.
      std::string LNom =
          LParent + "/.extraction-" + VersUtf8(NouveauGUID().VersTexte().substr(1, 8));
      if (SystemeFichiers().CreerDossier(LNom, 0700) == 0) {
        FPrive = std::move(LNom);
        return SystemeFichiers().ChangerMode(FPrive, 0700) == 0;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }
  const std::string& Prive() const { return FPrive; }
  const std::vector<std::string>& ParentsCrees() const { return FParentsCrees; }
  // Put in place: nothing is removed any more (but what is left in the
  // private folder when AVider).
  void Valider(bool AVider) {
    if (AVider) SupprimerArborescenceZip(FPrive);
    FPrive.clear();
    FParentsCrees.clear();
  }

 private:
  std::string FDestination;
  std::string FPrive;
  std::vector<std::string> FParentsCrees;
};

}  // namespace

TCompresseurLibZip::TCompresseurLibZip() : FArchive(std::make_unique<TArchive>()) {}

TCompresseurLibZip::~TCompresseurLibZip() {
  if (FArchive->Zip && zip_close(FArchive->Zip) != 0) zip_discard(FArchive->Zip);
}

void TCompresseurLibZip::OuvrirMemoire(const UString& ANom) {
  Fermer();
  zip_error_t e;
  zip_error_init(&e);
  zip_t* z = nullptr;
  zip_source_t* s = zip_source_buffer_create(nullptr, 0, 0, &e);
  if (s) {
    zip_source_keep(s);
    z = zip_open_from_source(s, ZIP_CREATE | ZIP_TRUNCATE, &e);
    if (!z) {
      zip_source_free(s);
      zip_source_free(s);
    }
  }
  if (!z) {
    const UString LTexte = DepuisUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    throw Exception(Format(RS_CreationZipImpossible, {ANom, LTexte}));
  }
  zip_error_fini(&e);
  FArchive->Zip = z;
  FArchive->Memoire = s;
  FNomFichierZip = ANom;
  FOctetsEcrits.clear();
}

void TCompresseurLibZip::Abandonner() {
  if (FArchive->Zip) zip_discard(FArchive->Zip);
  FArchive->Zip = nullptr;
  if (FArchive->Memoire) zip_source_free(FArchive->Memoire);
  FArchive->Memoire = nullptr;
}

void TCompresseurLibZip::SetNomFichierZip(const UString& ANomFichierZip, bool AForcerExtensionZip) {
  Fermer();
  UString LNom = ANomFichierZip;
  if (AForcerExtensionZip) {
    UString LExtension = LNom.size() >= 4 ? LNom.substr(LNom.size() - 4) : UString();
    for (char16_t& c : LExtension)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    if (LExtension != u".zip") LNom += u".zip";
  }
  zip_error_t e;
  zip_error_init(&e);
  zip_t* z = nullptr;
  if (zip_source_t* s = TSourceZipSysteme::Creer(TPath::VersNatif(LNom), true, &e)) {
    z = zip_open_from_source(s, ZIP_CREATE | ZIP_TRUNCATE, &e);
    if (!z) zip_source_free(s);
  }
  if (!z) {
    const UString LTexte = DepuisUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    throw Exception(Format(RS_CreationZipImpossible, {LNom, LTexte}));
  }
  zip_error_fini(&e);
  FArchive->Zip = z;
  FNomFichierZip = LNom;
  FOctetsEcrits.clear();
}

UString TCompresseurLibZip::NomEntree(const UString& ANomFichier, bool AAvecBaseDirectory) const {
  UString LNom = ANomFichier;
  for (char16_t& c : LNom)
    if (c == u'\\') c = u'/';
  if (AAvecBaseDirectory && !FBaseDirectory.empty()) {
    UString LBase = FBaseDirectory;
    for (char16_t& c : LBase)
      if (c == u'\\') c = u'/';
    if (LBase.back() != u'/') LBase += u'/';
    if (CommencePar(LNom, LBase)) LNom.erase(0, LBase.size());
  }
  // No drive, no root, no "." nor "..": the entry stays inside any folder it
  // is extracted to.
  if (LNom.size() >= 2 && LNom[1] == u':') LNom.erase(0, 2);
  UString r;
  size_t d = 0;
  while (d <= LNom.size()) {
    size_t f = LNom.find(u'/', d);
    if (f == UString::npos) f = LNom.size();
    const UString LComposant = LNom.substr(d, f - d);
    if (!LComposant.empty() && LComposant != u"." && LComposant != u"..") {
      if (!r.empty()) r += u'/';
      r += LComposant;
    }
    d = f + 1;
  }
  return r;
}

bool TCompresseurLibZip::AjouterFichier(const UString& ANomFichier, bool AAvecBaseDirectory,
                                        const UString& ANomFichierDisque) {
  if (!FArchive->Zip) throw EInvalidOperation(Charger(RS_ZipNonOuvert));
  const UString LFichier = ANomFichierDisque.empty() ? ANomFichier : ANomFichierDisque;
  if (!TFile::Exists(LFichier)) return false;
  zip_t* z = FArchive->Zip;
  zip_source_t* s = TSourceZipSysteme::Creer(TPath::VersNatif(LFichier), false, zip_get_error(z));
  if (!s) throw Exception(Format(RS_AjoutZipImpossible, {LFichier, FNomFichierZip, TexteZip(z)}));
  const std::string LEntree = VersUtf8(NomEntree(ANomFichier, AAvecBaseDirectory));
  if (zip_file_add(z, LEntree.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(s);
    throw Exception(Format(RS_AjoutZipImpossible, {LFichier, FNomFichierZip, TexteZip(z)}));
  }
  ++FNombreFichiersArchives;
  return true;
}
bool TCompresseurLibZip::AjouterFichierDepuisStream(const UString& ANomFichier, TStream& AStream,
                                                    bool AAvecBaseDirectory) {
  if (!FArchive->Zip) throw EInvalidOperation(Charger(RS_ZipNonOuvert));
  const bool LFichier = dynamic_cast<TFileStream*>(&AStream) != nullptr;
  if (LFichier && !TFile::Exists(ANomFichier)) return false;
  zip_t* z = FArchive->Zip;
  // The content is taken now: the stream may change before the archive is written.
  const int64_t LPosition = AStream.GetPosition();
  const int64_t LTaille = AStream.GetSize();
  void* LContenu = std::malloc(LTaille > 0 ? static_cast<size_t>(LTaille) : 1);
  if (!LContenu) throw std::bad_alloc();
  try {
    AStream.SetPosition(0);
    if (LTaille > 0) AStream.ReadBuffer(LContenu, LTaille);
    AStream.SetPosition(LPosition);
  } catch (...) {
    std::free(LContenu);
    throw;
  }
  // libzip does not take ownership of an empty buffer.
  if (LTaille == 0) {
    std::free(LContenu);
    LContenu = nullptr;
  }
  zip_source_t* s =
      zip_source_buffer(z, LContenu, static_cast<zip_uint64_t>(LTaille), LContenu ? 1 : 0);
  if (!s) {
    std::free(LContenu);
    throw Exception(Format(RS_AjoutZipImpossible, {ANomFichier, FNomFichierZip, TexteZip(z)}));
  }
  const std::string LEntree = VersUtf8(NomEntree(ANomFichier, AAvecBaseDirectory));
  const zip_int64_t LIndice =
      zip_file_add(z, LEntree.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (LIndice < 0) {
    zip_source_free(s);
    throw Exception(Format(RS_AjoutZipImpossible, {ANomFichier, FNomFichierZip, TexteZip(z)}));
  }
  struct stat e;
  if (LFichier && SystemeFichiers().EtatChemin(TPath::VersNatif(ANomFichier), &e) == 0)
    zip_file_set_mtime(z, static_cast<zip_uint64_t>(LIndice), e.st_mtime, 0);
  ++FNombreFichiersArchives;
  return true;
}

void TCompresseurLibZip::Fermer() {
  zip_t* z = FArchive->Zip;
  if (!z) return;
  FArchive->Zip = nullptr;
  zip_source_t* m = FArchive->Memoire;
  FArchive->Memoire = nullptr;
  if (zip_close(z) != 0) {
    const UString LTexte = TexteZip(z);
    zip_discard(z);
    if (m) zip_source_free(m);
    throw Exception(Format(RS_EcritureZipImpossible, {FNomFichierZip, LTexte}));
  }
  if (!m) return;
  // The archive written into memory: read back from its source.
  std::string LOctets;
  bool LBon = zip_source_open(m) == 0;
  if (LBon) {
    char LTampon[65536];
    for (;;) {
      const zip_int64_t n = zip_source_read(m, LTampon, sizeof LTampon);
      if (n < 0) LBon = false;
      if (n <= 0) break;
      LOctets.append(LTampon, static_cast<size_t>(n));
    }
    zip_source_close(m);
  }
  UString LTexte;
  if (!LBon) LTexte = DepuisUtf8(zip_error_strerror(zip_source_error(m)));
  zip_source_free(m);
  if (!LBon) throw Exception(Format(RS_EcritureZipImpossible, {FNomFichierZip, LTexte}));
  FOctetsEcrits = std::move(LOctets);
}

TDecompresseurLibZip::TDecompresseurLibZip() : FArchive(std::make_unique<TArchive>()) {}

TDecompresseurLibZip::~TDecompresseurLibZip() {
  Fermer();
}

void TDecompresseurLibZip::Fermer() {
  if (FArchive->Zip) zip_discard(FArchive->Zip);
  FArchive->Zip = nullptr;
  FArchive->Octets.clear();
  FArchive->Chemin.clear();
  FArchive->NomsControle.reset();
}

void TDecompresseurLibZip::Ouvrir(const UString& ANomFichierZip) {
  Fermer();
  zip_error_t e;
  zip_error_init(&e);
  zip_t* z = nullptr;
  const std::string LChemin = TPath::VersNatif(ANomFichierZip);
  if (zip_source_t* s = TSourceZipSysteme::Creer(LChemin, false, &e)) {
    z = zip_open_from_source(s, ZIP_RDONLY | ZIP_CHECKCONS, &e);
    if (!z) zip_source_free(s);
  }
  const UString LTexte = DepuisUtf8(zip_error_strerror(&e));
  zip_error_fini(&e);
  if (!z) throw Exception(Format(RS_LectureZipImpossible, {ANomFichierZip, LTexte}));
  FArchive->Zip = z;
  FArchive->Chemin = LChemin;
  FNomFichierZip = ANomFichierZip;
}

void TDecompresseurLibZip::OuvrirOctets(std::string_view AOctets, const UString& ANom) {
  Fermer();
  FArchive->Octets.assign(AOctets);
  zip_error_t e;
  zip_error_init(&e);
  zip_t* z = nullptr;
  if (zip_source_t* s =
          zip_source_buffer_create(FArchive->Octets.data(), FArchive->Octets.size(), 0, &e)) {
    z = zip_open_from_source(s, ZIP_RDONLY | ZIP_CHECKCONS, &e);
    if (!z) zip_source_free(s);
  }
  const UString LTexte = DepuisUtf8(zip_error_strerror(&e));
  zip_error_fini(&e);
  if (!z) {
    FArchive->Octets.clear();
    throw Exception(Format(RS_LectureZipImpossible, {ANom, LTexte}));
  }
  FArchive->Zip = z;
  FNomFichierZip = ANom;
}

std::vector<TypeEntreeZip> TDecompresseurLibZip::Entrees() const {
  zip_t* z = FArchive->Zip;
  if (!z) throw EInvalidOperation(Charger(RS_ZipNonOuvert));
  std::vector<TypeEntreeZip> r;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    const char* LNom = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!LNom || zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0)
      throw Exception(Format(RS_LectureZipImpossible, {FNomFichierZip, TexteZip(z)}));
    TypeEntreeZip t;
    t.Nom = DepuisUtf8(LNom);
    // Sizes beyond 2^63 are read as the largest: they never fit anyway.
    t.Taille = !(st.valid & ZIP_STAT_SIZE)                      ? 0
               : st.size > static_cast<zip_uint64_t>(INT64_MAX) ? INT64_MAX
                                                                : static_cast<int64_t>(st.size);
    t.Dossier = !t.Nom.empty() && t.Nom.back() == u'/';
    if (st.valid & ZIP_STAT_MTIME) t.DateModification = static_cast<int64_t>(st.mtime);
    zip_uint8_t LSysteme = 0;
    zip_uint32_t LAttributs = 0;
    if (zip_file_get_external_attributes(z, static_cast<zip_uint64_t>(i), 0, &LSysteme,
                                         &LAttributs) == 0)
      t.Lien = LSysteme == ZIP_OPSYS_UNIX && ((LAttributs >> 16) & S_IFMT) == S_IFLNK;
    r.push_back(std::move(t));
  }
  return r;
}

std::string TDecompresseurLibZip::LireEntree(size_t AIndice, int64_t ATailleMaximum) const {
  zip_t* z = FArchive->Zip;
  if (!z) throw EInvalidOperation(Charger(RS_ZipNonOuvert));
  std::string r;
  UString LErreur;
  if (ATailleMaximum >= 0) {
    zip_stat_t st;
    if (zip_stat_index(z, AIndice, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
        st.size > static_cast<zip_uint64_t>(ATailleMaximum))
      LErreur = TexteErreurZip(ZIP_ER_INCONS);
  }
  auto Ajouter = [&r, ATailleMaximum](const char* ADonnees, size_t ATaille) {
    if (ATailleMaximum >= 0 && r.size() + ATaille > static_cast<uint64_t>(ATailleMaximum))
      return false;
    r.append(ADonnees, ATaille);
    return true;
  };
  if (!LErreur.empty() || !LireEntreeZip(z, AIndice, Ajouter, LErreur)) {
    if (LErreur.empty()) LErreur = TexteErreurZip(ZIP_ER_INCONS);
    const char* LNom = zip_get_name(z, AIndice, ZIP_FL_ENC_GUESS);
    throw Exception(Format(RS_ExtractionZipImpossible,
                           {DepuisUtf8(LNom ? LNom : ""), FNomFichierZip, LErreur}));
  }
  return r;
}

int64_t TDecompresseurLibZip::NombreEntrees() const {
  if (!FArchive->Zip) throw EInvalidOperation(Charger(RS_ZipNonOuvert));
  return zip_get_num_entries(FArchive->Zip, 0);
}

void TDecompresseurLibZip::ExtraireEntree(size_t AIndice, const UString& ANomFichier) const {
  zip_t* z = FArchive->Zip;
  if (!z) throw EInvalidOperation(Charger(RS_ZipNonOuvert));
  if (!FArchive->NomsControle)
    FArchive->NomsControle =
        NomsControleArchiveZip(z, FArchive->Octets, FArchive->Chemin, FNomFichierZip);
  const std::vector<std::string>& LStockes = *FArchive->NomsControle;
  if (AIndice < LStockes.size()) {
    const char* LNom = zip_get_name(z, AIndice, ZIP_FL_ENC_GUESS);
    VerifierNomEntreeZip(DepuisUtf8(LNom ? LNom : ""), LStockes[AIndice], AIndice, FNomFichierZip);
  }
  UString LErreur;
  if (!ExtraireFichierZip(z, AIndice, TPath::VersNatif(ANomFichier), LErreur)) {
    const char* LNom = zip_get_name(z, AIndice, ZIP_FL_ENC_GUESS);
    throw Exception(Format(RS_ExtractionZipImpossible,
                           {DepuisUtf8(LNom ? LNom : ""), FNomFichierZip, LErreur}));
  }
}

int32_t TDecompresseurLibZip::Extraire(const UString& ADossier, int64_t ATailleMaximum) {
  const std::vector<TypeEntreeZip> LEntrees = Entrees();
  const std::vector<std::string> LStockes =
      NomsControleArchiveZip(FArchive->Zip, FArchive->Octets, FArchive->Chemin, FNomFichierZip);
  // Everything is checked before the first file is written.
  int64_t LReste = ATailleMaximum;
  for (size_t i = 0; i < LEntrees.size(); ++i) {
    const TypeEntreeZip& e = LEntrees[i];
    VerifierNomEntreeZip(e.Nom, LStockes[i], i, FNomFichierZip);
    if (e.Lien) throw Exception(Format(RS_LienZipRefuse, {e.Nom, FNomFichierZip}));
    TPath::CheminVerifie(ADossier, e.Nom);
    if (ATailleMaximum < 0) continue;
    if (e.Taille > LReste)
      throw Exception(Format(RS_ZipTropGrand, {FNomFichierZip, ATailleMaximum}));
    LReste -= e.Taille;
  }
  auto Echouer = [&](const UString& ANom, int AErreur) {
    throw Exception(Format(RS_ExtractionZipImpossible,
                           {ANom, FNomFichierZip, DepuisUtf8(std::strerror(AErreur))}));
  };
  ISystemeFichiers& LSysteme = SystemeFichiers();
  std::string LRacine = TPath::VersNatif(ADossier);
  while (LRacine.size() > 1 && LRacine.back() == '/') LRacine.pop_back();
  TExtractionPriveeZip LPrivee(LRacine);
  if (!LPrivee.Creer()) Echouer(ADossier, errno);

  // Every entry written below the private folder.
  struct TPlace {
    const TypeEntreeZip* Entree;
    std::string Prive, Cible;
  };
  std::vector<TPlace> LPlaces;
  std::vector<std::string> LCrees;  // folders made, whose parents are synced before the end
  const UString LPrive = DepuisUtf8(LPrivee.Prive());
  int32_t LFichiers = 0;
  for (size_t i = 0; i < LEntrees.size(); ++i) {
    const TypeEntreeZip& e = LEntrees[i];
    const std::string LChemin = VersUtf8(TPath::CheminVerifie(LPrive, e.Nom));
    if (!CreerDossiersPrivesZip(e.Dossier ? LChemin : DossierDe(LChemin), LCrees))
      Echouer(e.Nom, errno);
    if (!e.Dossier) {
      UString LErreur;
      if (!ExtraireFichierZip(FArchive->Zip, i, LChemin, LErreur))
        throw Exception(Format(RS_ExtractionZipImpossible, {e.Nom, FNomFichierZip, LErreur}));
      ++LFichiers;
    }
    LPlaces.push_back({&e, LChemin, {}});
  }

  // The entries of the folders made are durable before the folders move.
  auto SynchroniserParents = [&](const std::vector<std::string>& ADossiers) {
    std::set<std::string> LParents;
    for (const std::string& d : ADossiers) LParents.insert(DossierDe(d));
    for (const std::string& d : LParents)
      if (LSysteme.SynchroniserDossier(d) != 0) Echouer(ADossier, errno);
  };
  SynchroniserParents(LCrees);
  LCrees.clear();

  // A new destination: the private folder becomes it, whole, at once.
  struct stat s;
  if (LSysteme.EtatLien(LRacine, &s) != 0) {
    if (errno != ENOENT) Echouer(ADossier, errno);
    if (LSysteme.Renommer(LPrivee.Prive(), LRacine) == 0) {
      std::vector<std::string> LNouveaux = LPrivee.ParentsCrees();
      LNouveaux.push_back(LRacine);
      LPrivee.Valider(false);
      SynchroniserParents(LNouveaux);
      return LFichiers;
    }
    // Made meanwhile: merged into as an existing one.
    if (errno != EEXIST && errno != ENOTEMPTY) Echouer(ADossier, errno);
  }

  // An existing destination: every place checked before anything moves (a
  // folder where a file goes, a file where a folder goes), then each file
  // renamed over its place, new folders made 0700.
  auto Conflit = [&LSysteme](const std::string& AChemin, bool ADossier) {
    struct stat e;
    if (LSysteme.EtatChemin(AChemin, &e) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(e.st_mode) == ADossier) return 0;
    return ADossier ? ENOTDIR : EISDIR;
  };
  if (const int x = Conflit(LRacine, true)) Echouer(ADossier, x);
  for (TPlace& p : LPlaces) {
    // Checked again: links may have appeared in the destination meanwhile.
    p.Cible = VersUtf8(TPath::CheminVerifie(ADossier, p.Entree->Nom));
    for (std::string d = DossierDe(p.Cible); d.size() > LRacine.size(); d = DossierDe(d))
      if (const int x = Conflit(d, true)) Echouer(p.Entree->Nom, x);
    if (const int x = Conflit(p.Cible, p.Entree->Dossier)) Echouer(p.Entree->Nom, x);
  }
  std::set<std::string> LDeplaces;
  for (const TPlace& p : LPlaces) {
    if (!CreerDossiersPrivesZip(p.Entree->Dossier ? p.Cible : DossierDe(p.Cible), LCrees))
      Echouer(p.Entree->Nom, errno);
    // Two names that the case search joined: the last one's content moves once.
    if (p.Entree->Dossier || !LDeplaces.insert(p.Prive).second) continue;
    if (LSysteme.Renommer(p.Prive, p.Cible) != 0) Echouer(p.Entree->Nom, errno);
    LCrees.push_back(p.Cible);
  }
  SynchroniserParents(LCrees);
  LPrivee.Valider(true);
  return LFichiers;
}

}  // namespace tessaron
