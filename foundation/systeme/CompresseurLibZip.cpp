// Zip archives written and read with libzip; the files go through the file
// system seam by a libzip source of their own.
#include "foundation/systeme/CompresseurLibZip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>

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
};

struct TDecompresseurLibZip::TArchive {
  zip_t* Zip = nullptr;
  std::string Octets;  // the archive read from memory, kept while it is open
};

namespace {

UString TexteZip(zip_t* AZip) { return DepuisUtf8(zip_strerror(AZip)); }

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
  TSourceZipSysteme(std::string AChemin, bool AEcrite) : FChemin(std::move(AChemin)), FEcrite(AEcrite) {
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
  static zip_int64_t Rappel(void* AEtat, void* AData, zip_uint64_t ATaille, zip_source_cmd_t ACommande) {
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
  zip_int64_t Positionner(zip_uint64_t& APosition, zip_uint64_t ATailleFichier, void* AData, zip_uint64_t ATaille) {
    zip_int64_t p = zip_source_seek_compute_offset(APosition, ATailleFichier, AData, ATaille, &FErreur);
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
          ssize_t n = LSysteme.LireA(FLecture.Get(), AData, ATaille, static_cast<off_t>(FPositionLecture));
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
        int r = FLecture.Valide() ? LSysteme.EtatOuvert(FLecture.Get(), &e) : LSysteme.EtatChemin(FChemin, &e);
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
        FEcriture.Prendre(LSysteme.Ouvrir(LTemporaire, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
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
        if (LSysteme.SynchroniserDossier(DossierDe(FChemin)) != 0) return Echec(ZIP_ER_WRITE, errno);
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
bool LireEntreeZip(zip_t* AZip, zip_uint64_t AIndice, const std::function<bool(const char*, size_t)>& AEcrire,
                   UString& AErreur) {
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

// Writes the entry AIndice as the file AChemin: under a temporary name beside
// it, created exclusively without following a link, synchronised, then
// renamed. False with AErreur set on failure (no temporary file left).
bool ExtraireFichierZip(zip_t* AZip, zip_uint64_t AIndice, const std::string& AChemin, UString& AErreur) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  const std::string LDossier = DossierDe(AChemin);
  const std::string LTemporaire = LDossier + "/" + VersUtf8(NouveauGUID().VersTexte()) + ".tmp";
  TDescripteurFichier f(LSysteme.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!f.Valide()) {
    AErreur = DepuisUtf8(std::strerror(errno));
    return false;
  }
  int LErrno = 0;
  auto Ecrire = [&](const char* ADonnees, size_t ATaille) {
    if (EcrireTout(f.Get(), ADonnees, ATaille)) return true;
    LErrno = errno;
    return false;
  };
  bool LBon = LireEntreeZip(AZip, AIndice, Ecrire, AErreur);
  if (LBon && (LSysteme.Synchroniser(f.Get()) != 0 || f.Fermer() != 0 ||
               LSysteme.Renommer(LTemporaire, AChemin) != 0 || LSysteme.SynchroniserDossier(LDossier) != 0)) {
    LErrno = errno;
    LBon = false;
  }
  if (LBon) return true;
  if (LErrno != 0) AErreur = DepuisUtf8(std::strerror(LErrno));
  f.Fermer();
  LSysteme.Supprimer(LTemporaire);
  return false;
}

}  // namespace

TCompresseurLibZip::TCompresseurLibZip() : FArchive(std::make_unique<TArchive>()) {}

TCompresseurLibZip::~TCompresseurLibZip() {
  if (FArchive->Zip && zip_close(FArchive->Zip) != 0) zip_discard(FArchive->Zip);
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
  if (dynamic_cast<TFileStream*>(&AStream) && !TFile::Exists(ANomFichier)) return false;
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
  zip_source_t* s = zip_source_buffer(z, LContenu, static_cast<zip_uint64_t>(LTaille), LContenu ? 1 : 0);
  if (!s) {
    std::free(LContenu);
    throw Exception(Format(RS_AjoutZipImpossible, {ANomFichier, FNomFichierZip, TexteZip(z)}));
  }
  const std::string LEntree = VersUtf8(NomEntree(ANomFichier, AAvecBaseDirectory));
  if (zip_file_add(z, LEntree.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(s);
    throw Exception(Format(RS_AjoutZipImpossible, {ANomFichier, FNomFichierZip, TexteZip(z)}));
  }
  ++FNombreFichiersArchives;
  return true;
}

void TCompresseurLibZip::Fermer() {
  zip_t* z = FArchive->Zip;
  if (!z) return;
  FArchive->Zip = nullptr;
  if (zip_close(z) == 0) return;
  const UString LTexte = TexteZip(z);
  zip_discard(z);
  throw Exception(Format(RS_EcritureZipImpossible, {FNomFichierZip, LTexte}));
}

TDecompresseurLibZip::TDecompresseurLibZip() : FArchive(std::make_unique<TArchive>()) {}

TDecompresseurLibZip::~TDecompresseurLibZip() { Fermer(); }

void TDecompresseurLibZip::Fermer() {
  if (FArchive->Zip) zip_discard(FArchive->Zip);
  FArchive->Zip = nullptr;
  FArchive->Octets.clear();
}

void TDecompresseurLibZip::Ouvrir(const UString& ANomFichierZip) {
  Fermer();
  zip_error_t e;
  zip_error_init(&e);
  zip_t* z = nullptr;
  if (zip_source_t* s = TSourceZipSysteme::Creer(TPath::VersNatif(ANomFichierZip), false, &e)) {
    z = zip_open_from_source(s, ZIP_RDONLY | ZIP_CHECKCONS, &e);
    if (!z) zip_source_free(s);
  }
  const UString LTexte = DepuisUtf8(zip_error_strerror(&e));
  zip_error_fini(&e);
  if (!z) throw Exception(Format(RS_LectureZipImpossible, {ANomFichierZip, LTexte}));
  FArchive->Zip = z;
  FNomFichierZip = ANomFichierZip;
}

void TDecompresseurLibZip::OuvrirOctets(std::string_view AOctets, const UString& ANom) {
  Fermer();
  FArchive->Octets.assign(AOctets);
  zip_error_t e;
  zip_error_init(&e);
  zip_t* z = nullptr;
  if (zip_source_t* s = zip_source_buffer_create(FArchive->Octets.data(), FArchive->Octets.size(), 0, &e)) {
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
    t.Taille = !(st.valid & ZIP_STAT_SIZE) ? 0
               : st.size > static_cast<zip_uint64_t>(INT64_MAX) ? INT64_MAX
                                                                 : static_cast<int64_t>(st.size);
    t.Dossier = !t.Nom.empty() && t.Nom.back() == u'/';
    if (st.valid & ZIP_STAT_MTIME) t.DateModification = static_cast<int64_t>(st.mtime);
    zip_uint8_t LSysteme = 0;
    zip_uint32_t LAttributs = 0;
    if (zip_file_get_external_attributes(z, static_cast<zip_uint64_t>(i), 0, &LSysteme, &LAttributs) == 0)
      t.Lien = LSysteme == ZIP_OPSYS_UNIX && ((LAttributs >> 16) & S_IFMT) == S_IFLNK;
    r.push_back(std::move(t));
  }
  return r;
}

std::string TDecompresseurLibZip::LireEntree(size_t AIndice) const {
  zip_t* z = FArchive->Zip;
  if (!z) throw EInvalidOperation(Charger(RS_ZipNonOuvert));
  std::string r;
  UString LErreur;
  auto Ajouter = [&r](const char* ADonnees, size_t ATaille) {
    r.append(ADonnees, ATaille);
    return true;
  };
  if (!LireEntreeZip(z, AIndice, Ajouter, LErreur)) {
    const char* LNom = zip_get_name(z, AIndice, ZIP_FL_ENC_GUESS);
    throw Exception(Format(RS_ExtractionZipImpossible, {DepuisUtf8(LNom ? LNom : ""), FNomFichierZip, LErreur}));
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
  UString LErreur;
  if (!ExtraireFichierZip(z, AIndice, TPath::VersNatif(ANomFichier), LErreur)) {
    const char* LNom = zip_get_name(z, AIndice, ZIP_FL_ENC_GUESS);
    throw Exception(Format(RS_ExtractionZipImpossible, {DepuisUtf8(LNom ? LNom : ""), FNomFichierZip, LErreur}));
  }
}

int32_t TDecompresseurLibZip::Extraire(const UString& ADossier, int64_t ATailleMaximum) {
  const std::vector<TypeEntreeZip> LEntrees = Entrees();
  // Everything is checked before the first file is written.
  int64_t LReste = ATailleMaximum;
  for (const TypeEntreeZip& e : LEntrees) {
    if (e.Lien) throw Exception(Format(RS_LienZipRefuse, {e.Nom, FNomFichierZip}));
    TPath::CheminVerifie(ADossier, e.Nom);
    if (ATailleMaximum < 0) continue;
    if (e.Taille > LReste) throw Exception(Format(RS_ZipTropGrand, {FNomFichierZip, ATailleMaximum}));
    LReste -= e.Taille;
  }
  auto Echouer = [&](const TypeEntreeZip& AEntree, const UString& ATexte) {
    throw Exception(Format(RS_ExtractionZipImpossible, {AEntree.Nom, FNomFichierZip, ATexte}));
  };
  const std::string LRacine = TPath::VersNatif(ADossier);
  if (!chemins::CreerDossiers(LRacine, 0770))
    throw Exception(Format(RS_ExtractionZipImpossible, {ADossier, FNomFichierZip, DepuisUtf8(std::strerror(errno))}));
  int32_t LFichiers = 0;
  for (size_t i = 0; i < LEntrees.size(); ++i) {
    const TypeEntreeZip& e = LEntrees[i];
    // Checked again: the folders created meanwhile may change the real case.
    const std::string LChemin = VersUtf8(TPath::CheminVerifie(ADossier, e.Nom));
    if (e.Dossier) {
      if (!chemins::CreerDossiers(LChemin, 0770)) Echouer(e, DepuisUtf8(std::strerror(errno)));
      continue;
    }
    if (!chemins::CreerDossiers(DossierDe(LChemin), 0770)) Echouer(e, DepuisUtf8(std::strerror(errno)));
    UString LErreur;
    if (!ExtraireFichierZip(FArchive->Zip, i, LChemin, LErreur)) Echouer(e, LErreur);
    ++LFichiers;
  }
  return LFichiers;
}

}  // namespace tessaron
