// The one-file base layout: header variants, sections, kept sections and
// skeletons.
#include "school/files/NetDatabaseFormatter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <limits>
#include <typeinfo>
#include <utility>

#include "database/CommandeModification.h"
#include "database/FichierNetBase.h"
#include "database/NetBase.h"
#include "database/Ressources.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/MemoireGrande.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

// Reads and writes the one-file base layout: file header, product, version and base header, then a
// PARAM section, DATA sections and CMD sections, with a 32-bit length ahead of each content.
// LireEntete comes first, because it sets the version, the announced count and the counters that
// the section readers rely on. DebutDonnees and DebutCommandes probe for a tag and put the stream
// back when it is absent, so callers loop on them. Given a skeleton builder, the same readers
// report positions and sizes instead of loading. Loaded contents pass through LireSectionBornee,
// and a section not consumed to its exact length is an error.
constexpr int32_t KTailleNomProduit = 256;  // a short string of the older headers
// The sum of its fields: a count at 0, flags at 4 and the 40-byte identifier at 8.
constexpr int32_t KTailleEnteteNetBase = 48;
constexpr int32_t KPositionIdentifiant = 8;  // in the base header
constexpr int32_t KTailleIdentifiant = 40;
// EcrireEnteteFichier writes this variant alone, while LireSuiteEntete accepts 0 to 4.
constexpr uint8_t KVariantEcrite = 3;

[[noreturn]] void NdfEchec(const UString& AMessage) {
  throw EExceptionLectureStream(Nouveau<TErreur>(AMessage));
}

// AMessage says what failed; ACause is attached beneath it as a nested result.
[[noreturn]] void NdfEchec(const UString& AMessage, const UString& ACause) {
  auto e = Nouveau<TErreur>(AMessage);
  e->AjouterResultat(Nouveau<TErreur>(ACause));
  throw EExceptionLectureStream(e);
}

// Low byte first whatever the machine: 44 01 00 00 in hexadecimal gives 324. The casts come before
// the shifts so that a high top byte does not shift into a sign bit.
uint32_t NdfMot32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void NdfEcrireMot32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// A short string (length byte, then code page 1252 characters) of a field
// of ATailleChamp bytes, at most AMax characters.
UString NdfChaineCourte(const uint8_t* AChamp, int32_t ATailleChamp, int32_t AMax) {
  // The length byte comes from the file and may exceed its field: in the 40-byte identifier, a
  // byte of 200 is cut to 39 at most.
  const int32_t n = std::min<int32_t>({AChamp[0], ATailleChamp - 1, AMax});
  UString r;
  r.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) r.push_back(Cp1252VersCaractere(AChamp[1 + i]));
  return r;
}

// Reads a string; false, the position unspecified, when it cannot be read.
bool NdfLireChaine(TNetFormatter& AFormatter, UString& AValeur) {
  // At the end of the stream a tag probe thus answers false without raising, which is how the
  // section loops normally stop.
  if (AFormatter.GetFlux()->Restant() < 4) return false;
  try {
    return AFormatter.LireString(AValeur) >= 0;
  } catch (const Exception&) {
    return false;
  }
}

// Fills in the 32-bit count reserved at APosition with the bytes written
// after it; the stream goes back to the end.
void NdfRemplirTaille(TNetFormatter& AFormatter, int64_t APosition) {
  TStream* f = AFormatter.GetFlux();
  const int64_t LFin = f->GetPosition();
  // The count leaves out its own four bytes: reserved at 100 with the end at 160, it is 56.
  const int64_t LTaille = LFin - APosition - 4;
  // Readers take the count as a signed 32-bit number, so a larger one would come back negative and
  // be refused.
  if (LTaille > std::numeric_limits<int32_t>::max())
    throw EExceptionEcritureFichier(Nouveau<TErreur>(Charger(RS_ErreurEcritureFlux)));
  f->SetPosition(APosition);
  AFormatter.EcrireLongInt(static_cast<int32_t>(LTaille));
  f->SetPosition(LFin);
}

// Writes a 32-bit count, then AContenu's bytes, then fills the count in:
// also when AContenu raises, before the failure goes on.
template <class F>
void NdfSection(TNetFormatter& AFormatter, F&& AContenu) {
  const int64_t LPosition = AFormatter.GetFlux()->GetPosition();
  // Holds the place of the length, which is not known until the content has been written.
  AFormatter.EcrireLongInt(0);
  try {
    AContenu();
  } catch (...) {
    try {
      NdfRemplirTaille(AFormatter, LPosition);
    } catch (const Exception&) {
      // The content's failure is the one reported.
    }
    throw;
  }
  NdfRemplirTaille(AFormatter, LPosition);
}

TFSFichierCommandes* NdfStrategieCommandes() {
  // Made on first use and shared by command reads and writes; the static keeps it alive, so
  // callers borrow the pointer.
  static auto LStrategie = Nouveau<TFSFichierCommandes>();
  return LStrategie.get();
}

bool NdfEgauxSansCasse(const UString& A, const char16_t* B) {
  const UString LB(B);
  if (A.size() != LB.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    // Folds a to z alone; accented letters must match exactly.
    auto Majuscule = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
    if (Majuscule(A[i]) != Majuscule(LB[i])) return false;
  }
  return true;
}

}  // namespace

// Serves header variants 0 to 2, which name the product in text. An unknown name gives
// PCV_NONASSIGNE and does not stop the read.
TypeProduitCorvalis ProduitDeNomEntete(const UString& ANom) {
  if (NdfEgauxSansCasse(ANom, u"KIV")) return PCV_KIV;
  if (NdfEgauxSansCasse(ANom, u"MALVERO")) return PCV_MALVERO;
  if (NdfEgauxSansCasse(ANom, u"QUARTELSYNTH")) return PCV_QT;
  if (NdfEgauxSansCasse(ANom, u"ApplicationCSTest") ||
      NdfEgauxSansCasse(ANom, u"CLIENTSERVEURTEST"))
    return PCV_CSTEST;
  return PCV_NONASSIGNE;
}

void TNetDonneeConservee::EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>&) {
  // A kept section without bytes writes nothing, and its length stays 0.
  if (FOctets.empty()) return;
  // A short write must raise: NdfSection fills in the length from what was really written, so the
  // loss would not show when the file is read again.
  if (AFormatter->EcrireOctets(FOctets.data(), static_cast<int32_t>(FOctets.size())) !=
      static_cast<int32_t>(FOctets.size()))
    throw EWriteError(Charger(RS_ErreurEcritureFlux));
}

// ---------------------------------------------------------------------------
// What the formatter reaches.

INetBaseFichier* TNetDatabaseFormatter::NetBase() const {
  IFichierNetBase* f = GetFichierNetBase();
  return f ? f->GetNetBase() : nullptr;
}

TFichierNetBase* TNetDatabaseFormatter::Conteneur() const {
  return dynamic_cast<TFichierNetBase*>(GetFichierNetBase());
}

UString TNetDatabaseFormatter::NomBase() const {
  IFichierNetBase* f = GetFichierNetBase();
  // The file name without folder or extension, for use in messages; empty when there is no file.
  return f ? TPath::ChangeFileExt(TPath::ExtractFileName(f->GetNomFichier()), u"") : UString();
}

uint32_t TNetDatabaseFormatter::GetFlags() const {
  // The second word of the header: bit 0 is the free flag, bit 1 the example flag.
  return NdfMot32(FEnteteNetBase.Octets.data() + 4);
}

UString TNetDatabaseFormatter::GetIdentifiantBase() const {
  return NdfChaineCourte(FEnteteNetBase.Octets.data() + KPositionIdentifiant, KTailleIdentifiant,
                         KLongueurMaxIdentifiantBase);
}

int32_t TNetDatabaseFormatter::NombreDonneesAnnoncees() {
  // The value -1 means that no count was announced, as distinct from a count of 0.
  return AvecEnteteNetBase() ? FEnteteNetBase.NombreNetDonnees() : -1;
}

// ---------------------------------------------------------------------------
// Header.

void TNetDatabaseFormatter::LireVersionNumeros(int32_t ANombre) {
  // The count comes from the file: checked against what remains first.
  if (ANombre < 0 || ANombre > GetFlux()->Restant() / 4) NdfEchec(Charger(RS_FormatBaseEnteteBase));
  std::vector<uint8_t> LNumeros(static_cast<size_t>(ANombre));
  for (auto& n : LNumeros) {
    uint8_t o[4];
    LireOctets(o, 4);
    // Each number takes four bytes in the file, of which the low one is kept.
    n = o[0];
  }
  FVersion = TypeVersion(std::move(LNumeros));
}

void TNetDatabaseFormatter::LireSuiteEntete() {
  TStream* f = GetFlux();
  auto LireBrut = [&](void* p, int32_t n) {
    // Tests what remains before reading, so a truncated header fails with the header message.
    if (f->Restant() < n || LireOctets(p, n) != n) NdfEchec(Charger(RS_FormatBaseEnteteBase));
  };
  auto LireMot = [&] {
    uint8_t o[4];
    LireBrut(o, 4);
    return NdfMot32(o);
  };
  auto& LBase = FEnteteNetBase.Octets;
  // Variants 0 to 2 hold the product as text and exactly four version numbers; 3 and 4 hold a
  // product number and a counted version. Each case brings the base header to the same 48-byte
  // layout, so later code need not know the variant.
  switch (FEnteteNetFichier.SousVersionFichier) {
    case 0:
    case 1:
    case 2: {
      std::array<uint8_t, KTailleNomProduit> LNom{};
      LireBrut(LNom.data(), KTailleNomProduit);
      FProduitEcrivain = ProduitDeNomEntete(NdfChaineCourte(LNom.data(), KTailleNomProduit, 255));
      std::vector<uint8_t> LNumeros(4);
      for (auto& n : LNumeros) n = static_cast<uint8_t>(LireMot());
      FVersion = TypeVersion(std::move(LNumeros));
      // This variant stores the count alone: flags stay 0 and the identifier stays empty.
      if (FEnteteNetFichier.SousVersionFichier == 0) {
        NdfEcrireMot32(LBase.data(), LireMot());
      } else if (FEnteteNetFichier.SousVersionFichier == 1) {
        // Here the identifier follows the count directly, without a flags word, so it is moved
        // from offset 4 to offset 8 and the flags stay 0.
        uint8_t LSuite[4 + KTailleIdentifiant];
        LireBrut(LSuite, sizeof LSuite);
        std::memcpy(LBase.data(), LSuite, 4);
        std::memcpy(LBase.data() + KPositionIdentifiant, LSuite + 4, KTailleIdentifiant);
      } else {
        LireBrut(LBase.data(), KTailleEnteteNetBase);
      }
      break;
    }
    case 3:
    case 4: {
      FProduitEcrivain = static_cast<TypeProduitCorvalis>(static_cast<uint8_t>(LireMot()));
      if (FEnteteNetFichier.SousVersionFichier == 4) {
        // Two extra words of this variant, read to keep the stream aligned and then dropped.
        LireMot();
        LireMot();
      }
      LireVersionNumeros(static_cast<int32_t>(LireMot()));
      LireBrut(LBase.data(), KTailleEnteteNetBase);
      break;
    }
    default:
      NdfEchec(Charger(RS_FormatBaseSignatureInconnue));
  }
}

void TNetDatabaseFormatter::LireEntete(TConstructeurSquelette* AConstructeur, bool AEnteteSeule,
                                       IPtr<IErreur>& AErreur) {
  // Everything from an earlier read is cleared first, because the same formatter may read a header
  // several times, as LireVersion does.
  AErreur = nullptr;
  FNombreLues = 0;
  FDerniereLue = nullptr;
  FEnteteNetFichier = {};
  FEnteteNetBase = {};
  FVersion = {};
  FProduitEcrivain = PCV_NONASSIGNE;
  TStream* f = GetFlux();

  uint8_t LEntete[4];
  if (f->Restant() < 4 || LireOctets(LEntete, 4) != 4)
    NdfEchec(Charger(RS_FormatBaseEnteteFichier));
  FEnteteNetFichier.Signature = static_cast<uint16_t>(LEntete[0] | LEntete[1] << 8);
  FEnteteNetFichier.VersionFichier = LEntete[2];
  FEnteteNetFichier.SousVersionFichier = LEntete[3];

  TNetBase* LBase = dynamic_cast<TNetBase*>(NetBase());
  if (AvecEnteteNetBase()) {
    if (FEnteteNetFichier.VersionFichier != 1 || FEnteteNetFichier.SousVersionFichier > 4)
      NdfEchec(Charger(RS_FormatBaseSignatureInconnue));
    LireSuiteEntete();
    const auto& n = FVersion.Numeros;
    if (n.size() != 4 || n[0] >= 40 || n[1] >= 10 || n[2] >= 10)
      NdfEchec(Charger(RS_FormatBaseVersionNonRaisonnable));
    // Leaves before anything touches the base, so asking for a version does not alter it.
    if (AEnteteSeule) return;
    // Building a skeleton describes the file and must leave the base as it is.
    if (!AConstructeur && LBase) {
      LBase->SetIdentifiantBase(GetIdentifiantBase());
      LBase->SetDrapeauLibre((GetFlags() & 1) != 0);
      LBase->SetNouvelleBaseCommeExemple((GetFlags() & 2) != 0);
    }
  } else if (AEnteteSeule) {
    // Without a base header there is no version to read, and the four bytes already taken are the
    // whole header.
    return;
  }

  if (AConstructeur) {
    AConstructeur->GererEnteteFichier(FEnteteNetFichier, AvecEnteteNetBase(), FVersion,
                                      FProduitEcrivain, FEnteteNetBase);
  } else if (LBase) {
    // May rebuild the stored data of the base.
    if (!FVersion.EstVide()) LBase->SetVersion(FVersion, true);
    // A base read from a stream takes nothing of what it held before.
    if (LBase->AEtat(EtatsNetBase::LectureFlux)) LBase->Vider();
  }

  // Taken before the tag, so the builder gets the section's start and, by subtraction, the size of
  // its tag and length together.
  const int64_t LDebutParametres = f->GetPosition();
  SetPartieLue(Charger(RS_PartieParametres));
  UString LEtiquette;
  if (!NdfLireChaine(*this, LEtiquette) || LEtiquette != u"PARAM")
    NdfEchec(Charger(RS_FormatBaseSignatureParametres));
  uint8_t o[4];
  if (f->Restant() < 4 || LireOctets(o, 4) != 4) NdfEchec(Charger(RS_FormatBaseTailleParametres));
  const auto LTaille = static_cast<int32_t>(NdfMot32(o));
  const int64_t LDebut = f->GetPosition();
  // Tested before the length is used to allocate or to move the stream.
  if (LTaille < 0 || LTaille > f->Restant()) NdfEchec(Charger(RS_FormatBaseTailleParametres));
  if (AConstructeur) {
    AConstructeur->GererParametresBase(this, LTaille, LDebut - LDebutParametres, LDebutParametres);
  } else if (TFichierNetBase* c = Conteneur()) {
    LireSectionBornee(LTaille, [&](TNetDatabaseFormatter& s) {
      try {
        c->LireParametresBase(&s, AErreur);
      } catch (const EReadError&) {
        // The blocks asked for more than the section holds.
        NdfEchec(Charger(RS_FormatBaseTailleParametres));
      }
    });
  } else {
    // Nobody can load the parameters, so their bytes are stepped over.
    f->SetPosition(LDebut + LTaille);
  }
  // Reading too little is refused as well: the next tag would otherwise be looked for in the
  // middle of the parameters.
  if (f->GetPosition() - LDebut != LTaille) NdfEchec(Charger(RS_FormatBaseTailleParametres));
}

int32_t TNetDatabaseFormatter::LireVersion(TypeVersion& AVersion, TypeProduitCorvalis& AProduit) {
  // The product comes from the formatter's class, not from the file.
  AProduit = ProduitClasse();
  TStream* f = GetFlux();
  const int64_t LPosition = f->GetPosition();
  int32_t r = 1;
  try {
    f->SetPosition(0);
    IPtr<IErreur> e;
    // This resets the section counters, so a call between two data sections would upset the final
    // count in DebutDonnees.
    LireEntete(nullptr, true, e);
    AVersion = FVersion;
  } catch (const Exception& x) {
    r = -1;
    // Noted before the stream is put back, so the position is that of the failure. AVersion is
    // left unchanged.
    NoterEchecVersion(f->GetPosition(), x.Message());
  }
  f->SetPosition(LPosition);
  return r;
}

void TNetDatabaseFormatter::LireEnteteFichier(IPtr<IErreur>& AErreur) {
  LireEntete(nullptr, false, AErreur);
}

void TNetDatabaseFormatter::EcrireEnteteFichier(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  INetBaseFichier* LBase = NetBase();
  auto* LNetBase = dynamic_cast<TNetBase*>(LBase);
  // The variant must match what follows: a product number, a counted version and, where the class
  // has one, the full base header.
  FEnteteNetFichier = {SignatureClasse(), 1, KVariantEcrite};
  FVersion = LBase ? LBase->GetVersionProgramme() : TypeVersion();
  FProduitEcrivain = LNetBase ? LNetBase->GetProduitProgramme() : ProduitClasse();
  FEnteteNetBase = {};
  try {
    const uint8_t LEntete[4] = {static_cast<uint8_t>(FEnteteNetFichier.Signature),
                                static_cast<uint8_t>(FEnteteNetFichier.Signature >> 8),
                                FEnteteNetFichier.VersionFichier,
                                FEnteteNetFichier.SousVersionFichier};
    EcrireOctets(LEntete, 4);
    EcrireLongInt(static_cast<int32_t>(FProduitEcrivain));
    EcrireLongInt(static_cast<int32_t>(FVersion.Numeros.size()));
    for (uint8_t n : FVersion.Numeros) EcrireLongInt(n);
    if (AvecEnteteNetBase()) {
      auto& o = FEnteteNetBase.Octets;
      TFichierNetBase* c = Conteneur();
      // DebutDonnees compares this count with the sections it finds, so every datum held here must
      // then be written, and no other.
      NdfEcrireMot32(o.data(), c ? static_cast<uint32_t>(c->GetNetDonnees().size()) : 0);
      if (LBase)
        NdfEcrireMot32(o.data() + 4, (LBase->GetDrapeauLibre() ? 1u : 0u) |
                                         (LBase->GetNouvelleBaseCommeExemple() ? 2u : 0u));
      const UString LIdentifiant = LNetBase ? LNetBase->GetIdentifiantBase() : UString();
      // Cut to the greatest length; longer identifiers lose their end.
      const auto n =
          static_cast<int32_t>(std::min<size_t>(LIdentifiant.size(), KLongueurMaxIdentifiantBase));
      o[KPositionIdentifiant] = static_cast<uint8_t>(n);
      for (int32_t i = 0; i < n; ++i)
        o[KPositionIdentifiant + 1 + i] = CaractereVersCp1252(LIdentifiant[static_cast<size_t>(i)]);
      // With a four-number version, 4 + 4 + 4 + 16 bytes come before this header and 48 in it, so
      // the PARAM tag starts at byte 76.
      EcrireOctets(o.data(), KTailleEnteteNetBase);
    }
    EcrireString(u"PARAM");
  } catch (const EExceptionNet&) {
    // Failures that are already of this family pass unchanged; others are wrapped as write
    // failures with their message.
    throw;
  } catch (const Exception& x) {
    throw EExceptionEcritureFichier(Nouveau<TErreur>(x.Message()));
  }
  NdfSection(*this, [&] {
    if (TFichierNetBase* c = Conteneur()) c->EcrireParametresBase(this, AErreur);
  });
}

void TNetDatabaseFormatter::LireSectionBornee(
    int32_t ATaille, const std::function<void(TNetDatabaseFormatter&)>& ALecture) {
  TStream* f = GetFlux();
  const int64_t LDebut = f->GetPosition();
  auto Lire = [&](TMemoryStream& ASection) {
    // The reader gets its own formatter on the section's bytes. Settings, header and version are
    // copied over, since contents may be read according to the version.
    IPtr<TNetDatabaseFormatter> s = Nouveau<TNetDatabaseFormatter>(GetEncodage(), false, &ASection);
    s->SetStrict(GetStrict());
    s->SetContexte(GetContexte());
    if (SansEnveloppe()) s->DesactiverEnveloppes();
    s->FEnteteNetFichier = FEnteteNetFichier;
    s->FEnteteNetBase = FEnteteNetBase;
    s->FVersion = FVersion;
    s->FProduitEcrivain = FProduitEcrivain;
    ALecture(*s);
  };
  auto* LMemoire = dynamic_cast<TMemoryStream*>(f);
  // A large section out of a stream in memory, followed by fewer bytes than
  // it holds (a big table's, mostly the last): read in the stream's own
  // bytes, lent for the read and cut at the section's end, the bytes after
  // it copied aside meanwhile. Its reader then sees the bytes before it too,
  // at their places in the stream.
  constexpr int32_t KSectionEnPlace = 1 << 20;
  // For example, a 3 MiB section followed by 1 MiB is read in place, while the same section
  // followed by 5 MiB is copied: the cost is the copy of whichever is smaller.
  if (LMemoire && ATaille >= KSectionEnPlace && ATaille <= LMemoire->Restant() &&
      LMemoire->Restant() - ATaille <= ATaille) {
    std::vector<uint8_t>& LOctetsFlux = LMemoire->Octets();
    const auto LFin = static_cast<size_t>(LDebut + ATaille);
    std::vector<uint8_t> LSuite(LOctetsFlux.begin() + static_cast<std::ptrdiff_t>(LFin),
                                LOctetsFlux.end());
    // Cutting here makes a read past the section's end fail instead of running into the next
    // section.
    LOctetsFlux.resize(LFin);
    TMemoryStream LSection(std::move(LOctetsFlux));
    // A moved-from vector has an unspecified content, so it is emptied explicitly. Until the bytes
    // return, the outer stream must not be used.
    LOctetsFlux.clear();
    // The bytes given back to the stream, whatever the read did.
    struct TRendre {
      std::vector<uint8_t>& Flux;
      TMemoryStream& Section;
      std::vector<uint8_t>& Suite;
      size_t Fin;
      ~TRendre() {
        std::vector<uint8_t>& v = Section.Octets();
        // Back to the section's end first, in case the read changed the size, so that the saved
        // bytes land at their old offsets.
        v.resize(Fin);
        v.insert(v.end(), Suite.begin(), Suite.end());
        Flux = std::move(v);
      }
    };
    // The stream stands where the read stopped once its bytes are back,
    // also when the read raises.
    int64_t LApres = LDebut;
    // Held rather than left to propagate, because the outer stream can be repositioned only after
    // its bytes are back.
    std::exception_ptr LErreur;
    {
      const TRendre LRendre{LOctetsFlux, LSection, LSuite, LFin};
      LSection.Seek(LDebut, soBeginning);
      try {
        Lire(LSection);
      } catch (...) {
        LErreur = std::current_exception();
      }
      // Must be read before this scope ends, while the section still has its bytes. The position
      // is already one of the outer stream, so LDebut is not added as it is in the copying path.
      LApres = LSection.GetPosition();
    }
    f->SetPosition(LApres);
    if (LErreur) std::rethrow_exception(LErreur);
    return;
  }
  // Otherwise out of a stream in memory, the section's bytes are copied once
  // (not zeroed first, then copied), into room faulted in by huge pages
  // where the system has them.
  const uint8_t* LOctets = ATaille > 0 && LMemoire ? LMemoire->Consommer(ATaille) : nullptr;
  std::vector<uint8_t> LCopie;
  if (LOctets) {
    LCopie.reserve(static_cast<size_t>(ATaille));
    ConseillerPagesGrandes(LCopie.data(), static_cast<size_t>(ATaille));
    LCopie.assign(LOctets, LOctets + ATaille);
  } else {
    LCopie.resize(static_cast<size_t>(std::max(ATaille, 0)));
  }
  TMemoryStream LSection(std::move(LCopie));
  // On a short read the stream returns to the start of the section and ALecture is not called.
  // Callers notice it because the bytes consumed, 0, differ from the length.
  if (!LOctets && ATaille > 0 && LireOctets(LSection.Memory(), ATaille) != ATaille) {
    f->SetPosition(LDebut);
    return;
  }
  try {
    Lire(LSection);
  } catch (...) {
    // The outer stream moves to where the reader stopped, so a reported position points at the
    // failure.
    f->SetPosition(LDebut + LSection.GetPosition());
    throw;
  }
  // Set from what was consumed, not from ATaille: this is what lets callers detect a reader that
  // stopped early.
  f->SetPosition(LDebut + LSection.GetPosition());
}

// ---------------------------------------------------------------------------
// Data sections.

bool TNetDatabaseFormatter::DebutDonnees() {
  TStream* f = GetFlux();
  const int64_t LPosition = f->GetPosition();
  UString LEtiquette;
  if (NdfLireChaine(*this, LEtiquette) && LEtiquette == u"DATA") return true;
  // Back before the tag, so that DebutCommandes can probe the same bytes.
  f->SetPosition(LPosition);
  // Checked once no further DATA tag is found: a header announcing 375 sections with 374 read is
  // refused, which reveals a file cut between two sections.
  if (AvecEnteteNetBase() && FNombreLues != FEnteteNetBase.NombreNetDonnees())
    NdfEchec(Charger(RS_FormatBaseTablesManquantes));
  return false;
}

void TNetDatabaseFormatter::LireNetDonnee(TCustomNetDonnee*& ANetDonnee, IPtr<IErreur>& AErreur) {
  LireSectionDonnee(nullptr, ANetDonnee, AErreur);
}

void TNetDatabaseFormatter::LireSectionDonnee(TConstructeurSquelette* AConstructeur,
                                              TCustomNetDonnee*& ANetDonnee,
                                              IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  ANetDonnee = nullptr;
  TStream* f = GetFlux();
  UString LNom, LClasse;
  if (!NdfLireChaine(*this, LNom)) NdfEchec(Format(RS_FormatBaseTailleDonnee, {LNom}));
  SetPartieLue(Format(RS_PartieSection, {LNom}));
  UString LTraduit;
  // The translated name serves for the lookup and for keeping a section; messages go on using the
  // name found in the file.
  TraduireNomNetDonnee(LNom, FVersion, LTraduit);
  auto* LBase = dynamic_cast<TNetBase*>(NetBase());
  TCustomNetDonnee* d = nullptr;
  if (LBase) {
    d = LBase->GetNetDonneeParNom(LTraduit);
  } else if (TFichierNetBase* c = Conteneur()) {
    d = c->ChercherNetDonnee(LTraduit);
  }
  if (d) {
    UString LTable;
    d->GetNomClasseTable(LTable);
    // Changes just the label used in reports, to say table instead of section.
    if (!LTable.empty()) SetPartieLue(Format(RS_PartieTable, {LNom}));
  }
  if (!NdfLireChaine(*this, LClasse)) NdfEchec(Format(RS_FormatBaseTailleDonnee, {LNom}));
  const int64_t LPositionTaille = f->GetPosition();
  uint8_t o[4];
  if (f->Restant() < 4 || LireOctets(o, 4) != 4)
    NdfEchec(Format(RS_FormatBaseTailleDonnee, {LNom}));
  const auto LTaille = static_cast<int32_t>(NdfMot32(o));
  const int64_t LDebut = f->GetPosition();
  if (LTaille < 0 || LTaille > f->Restant()) NdfEchec(Format(RS_FormatBaseTailleDonnee, {LNom}));
  // Counted before the content is dealt with, so kept and unknown sections count too, as they do
  // in the header's number.
  ++FNombreLues;
  if (AConstructeur) {
    // The builder must leave the stream after the content, since ParcourirSquelette looks for the
    // next tag from there.
    AConstructeur->GererNetDonnee(this, LNom, LTaille, 4, LPositionTaille);
    return;
  }

  // The class is final: its exact type, without a search through the
  // table's bases, for each of a few hundred sections.
  auto* LConservee = d && typeid(*d) == typeid(TNetDonneeConservee)
                         ? static_cast<TNetDonneeConservee*>(d)
                         : nullptr;
  // Asked just when no datum bears the name; a base without this interface keeps nothing.
  const auto Conserver = [&] {
    auto* LConservation = dynamic_cast<IConservationSectionsNetBase*>(NetBase());
    return LConservation && LConservation->ConserverSection(LTraduit);
  };
  // A section already kept takes the new bytes in the same object. A new one needs a base, which
  // becomes its owner.
  if (LConservee || (!d && LBase && Conserver())) {
    ANetDonnee = ConserverSection(LBase, LConservee, LTraduit, LClasse, LTaille);
  } else if (d) {
    LireSectionBornee(LTaille, [&](TNetDatabaseFormatter& s) {
      try {
        d->Deserialiser(&s, nullptr);
      } catch (const EExceptionDeserializationNetDonnee& x) {
        // The failure goes back through AErreur without being raised, but the exact-length test at
        // the end still applies.
        AErreur = As<IErreur>(x.GetResultat());
      } catch (const EReadError&) {
        // The datum asked for more than its section holds.
        NdfEchec(Format(RS_FormatBaseTailleDonnee, {LNom}));
      }
    });
    ANetDonnee = d;
    // Remembered so that a kept section read next can be placed right after it.
    FDerniereLue = d;
  } else {
    // An unknown section is stepped over and reported, so the following ones can still be read.
    f->SetPosition(LDebut + LTaille);
    AErreur = Nouveau<TErreur>(Format(RS_FormatBaseDonneeInconnue, {LNom}));
  }
  if (f->GetPosition() - LDebut != LTaille) NdfEchec(Format(RS_FormatBaseTailleDonnee, {LNom}));
}

TCustomNetDonnee* TNetDatabaseFormatter::ConserverSection(TNetBase* ABase,
                                                          TCustomNetDonnee* AExistante,
                                                          const UString& ANom,
                                                          const UString& AClasse, int32_t ATaille) {
  // The caller has already checked that the size is not negative and fits in what remains.
  std::vector<uint8_t> LOctets(static_cast<size_t>(ATaille));
  if (ATaille > 0 && LireOctets(LOctets.data(), ATaille) != ATaille)
    NdfEchec(Format(RS_FormatBaseTailleDonnee, {ANom}));
  // The cast needs no test: the caller passes null or an object of exactly this class.
  auto* LConservee = static_cast<TNetDonneeConservee*>(AExistante);
  if (LConservee) {
    LConservee->SetContenu(AClasse, std::move(LOctets));
  } else {
    LConservee = CreerNonCompte<TNetDonneeConservee>(ANom, AClasse, std::move(LOctets));
    // The base owns it from here on.
    ABase->AjouterNetDonnee(LConservee);
  }
  // Keeps the order of the file, so that the next full write puts the section back in its place.
  if (TFichierNetBase* c = Conteneur()) c->PlacerNetDonneeApres(LConservee, FDerniereLue);
  FDerniereLue = LConservee;
  return LConservee;
}

void TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // A kept section is of that final class: its type alone tells, without
  // the cross-cast's walk of a datum's bases, for each of hundreds of data.
  auto* LConservee = typeid(*ANetDonnee) == typeid(TNetDonneeConservee)
                         ? static_cast<TNetDonneeConservee*>(ANetDonnee)
                         : nullptr;
  EcrireString(u"DATA");
  EcrireString(ANetDonnee->GetNom());
  // A kept section writes the class name it was read with, not that of its holder, so a later
  // program finds the original section.
  EcrireString(LConservee ? LConservee->GetNomClasse() : UString(ANetDonnee->ClassName()));
  NdfSection(*this, [&] {
    try {
      ANetDonnee->Serialiser(this, nullptr);
    } catch (const EExceptionSerializationNetDonnee& x) {
      // Caught inside the section, so NdfSection fills in the length of what was written and later
      // sections stay reachable.
      AErreur = As<IErreur>(x.GetResultat());
    }
  });
}

// ---------------------------------------------------------------------------
// Command sections.

bool TNetDatabaseFormatter::DebutCommandes() {
  TStream* f = GetFlux();
  const int64_t LPosition = f->GetPosition();
  UString LEtiquette;
  if (NdfLireChaine(*this, LEtiquette) && LEtiquette == u"CMD") return true;
  // No count is checked here, unlike for data: the header does not announce the commands.
  f->SetPosition(LPosition);
  return false;
}

void TNetDatabaseFormatter::LireCommande(IPtr<TCommandeModification>& ACommande,
                                         IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  LireSectionCommande(nullptr, ACommande);
}

void TNetDatabaseFormatter::LireSectionCommande(TConstructeurSquelette* AConstructeur,
                                                IPtr<TCommandeModification>& ACommande) {
  ACommande = nullptr;
  TStream* f = GetFlux();
  const UString LMessage = Format(RS_FormatBaseLireCommande, {NomBase()});
  const int64_t LPositionTaille = f->GetPosition();
  uint8_t o[4];
  if (f->Restant() < 4 || LireOctets(o, 4) != 4) NdfEchec(LMessage);
  const auto LTaille = static_cast<int32_t>(NdfMot32(o));
  const int64_t LDebut = f->GetPosition();
  if (LTaille < 0 || LTaille > f->Restant()) NdfEchec(LMessage);
  if (AConstructeur) {
    // As for data, the builder must move the stream past the command.
    AConstructeur->GererCommande(this, LTaille, 4, LPositionTaille);
    return;
  }
  IPtr<IInterface> LObjet;
  try {
    LireSectionBornee(LTaille, [&](TNetDatabaseFormatter& s) {
      // Arms a check for the first class name that the section's formatter reads, that of the
      // command itself.
      s.FCommandeAttendue = true;
      LObjet = s.LireInterface(NdfStrategieCommandes());
    });
  } catch (const Exception& x) {
    // The original message is attached as the cause, under the message that names the base.
    NdfEchec(LMessage, x.Message());
  }
  auto* LCommande = dynamic_cast<TCommandeModification*>(LObjet.get());
  // Refuses both an object of another class and a command that did not use its exact length.
  if (!LCommande || f->GetPosition() - LDebut != LTaille) NdfEchec(LMessage);
  ACommande = IPtr<TCommandeModification>(LCommande);
}

void TNetDatabaseFormatter::EcrireCommande(TCommandeModification* ACommande,
                                           IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  try {
    // Commands are added at the end wherever the stream stood, so the data before them need not be
    // rewritten.
    GetFlux()->Seek(0, soEnd);
    EcrireString(u"CMD");
    NdfSection(*this, [&] {
      EcrireObjet(static_cast<IFSFichierCommandes*>(ACommande), NdfStrategieCommandes());
    });
  } catch (const EExceptionEcritureCommande&) {
    throw;
  } catch (const EResultat& x) {
    // Keeps the structured result of the failure; the next handler has just a text to wrap.
    throw EExceptionEcritureCommande(x.GetResultat());
  } catch (const Exception& x) {
    throw EExceptionEcritureCommande(Nouveau<TErreur>(x.Message()));
  }
}

int32_t TNetDatabaseFormatter::EcrireMetaInfo(const IPtr<IMetaInfo>& AMetaInfo) {
  // A command class that has an alias is written under that alias; LireMetaInfo makes the reverse
  // change.
  if (auto a = Supports<IAvecAliasCommande>(AMetaInfo))
    return TNetFormatter::EcrireMetaInfo(a->GetMetaInfoAlias());
  return TNetFormatter::EcrireMetaInfo(AMetaInfo);
}

IPtr<IMetaInfo> TNetDatabaseFormatter::LireMetaInfo() {
  IPtr<IMetaInfo> LMetaInfo = TNetFormatter::LireMetaInfo();
  if (auto a = Supports<IAliasCommande>(LMetaInfo)) LMetaInfo = a->GetMetaInfoCommande();
  // The flag is cleared by the first call, so objects nested in the command are not tested. The
  // test comes after the alias has been replaced, as it is the command's own class that must
  // declare one.
  if (std::exchange(FCommandeAttendue, false) && !Supports<IAvecAliasCommande>(LMetaInfo))
    throw EReadError(
        Format(RS_FormatBaseCommandeNonDeclaree, {LMetaInfo ? LMetaInfo->GetNom() : UString()}));
  return LMetaInfo;
}

// ---------------------------------------------------------------------------
// Skeletons.

void TNetDatabaseFormatter::ParcourirSquelette(TConstructeurSquelette& AConstructeur) {
  IPtr<IErreur> e;
  LireEntete(&AConstructeur, false, e);
  TStream* f = GetFlux();
  for (;;) {
    // Taken before the probe, so that the element recorded starts at its tag and can be copied
    // whole.
    const int64_t LPosition = f->GetPosition();
    if (!DebutDonnees()) break;
    AConstructeur.SetPositionSignature(LPosition);
    TCustomNetDonnee* d = nullptr;
    LireSectionDonnee(&AConstructeur, d, e);
  }
  // Starts where the data loop stopped, DebutDonnees having put the stream back before the tag it
  // did not recognise.
  for (;;) {
    const int64_t LPosition = f->GetPosition();
    if (!DebutCommandes()) break;
    AConstructeur.SetPositionSignature(LPosition);
    IPtr<TCommandeModification> c;
    LireSectionCommande(&AConstructeur, c);
  }
}

std::unique_ptr<TSqueletteNetFichier> TNetDatabaseFormatter::ConstruireSquelette(
    IDecoupeurDonneesBrutes* ADecoupeur) {
  // The leading colons are needed: the member of the same name would otherwise hide the free
  // function.
  return ::tessaron::ConstruireSquelette(static_cast<IFormatter*>(this), ADecoupeur);
}

void TNetDatabaseFormatter::EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette,
                                                  IBinaryFormatter* ACible,
                                                  TypeGenresElementSquelette AGenres,
                                                  const std::vector<UString>& AExclus) {
  // An empty set of kinds stands for all of them.
  const bool LTous = AGenres.EstVide();
  // Names exclude data sections only; parameters and commands are unaffected.
  auto Exclue = [&](const TElementSquelette& e) {
    return e.Genre() == GES_NetDonnee &&
           std::find(AExclus.begin(), AExclus.end(), e.Nom()) != AExclus.end();
  };
  TStream* f = GetFlux();
  const int64_t LPosition = f->GetPosition();
  try {
    if (LTous || AGenres.Contient(GES_EnteteNetFichier)) {
      const TypeEnteteNetFichier& h = ASquelette.FEnteteNetFichier;
      const uint8_t LEntete[4] = {static_cast<uint8_t>(h.Signature),
                                  static_cast<uint8_t>(h.Signature >> 8), h.VersionFichier,
                                  h.SousVersionFichier};
      ACible->EcrireOctets(LEntete, 4);
      ACible->EcrireLongInt(static_cast<int32_t>(ASquelette.FProduitEcrivain));
      ACible->EcrireLongInt(static_cast<int32_t>(ASquelette.FVersionBase.Numeros.size()));
      for (uint8_t n : ASquelette.FVersionBase.Numeros) ACible->EcrireLongInt(n);
    }
    if ((LTous || AGenres.Contient(GES_EnteteNetBase)) && ASquelette.FGestionEnteteNetBase) {
      // The count of the sections written: those excluded are left out.
      int32_t LDonnees = 0;
      // With 375 data sections of which 2 are excluded, the header written says 373; the old
      // number would make DebutDonnees refuse the copy.
      for (int32_t i = 0; i < ASquelette.GetNombreElements(); ++i) {
        const TElementSquelette& e = ASquelette.GetElement(i);
        if (e.Genre() == GES_NetDonnee && !Exclue(e)) ++LDonnees;
      }
      // Works on a copy, so the skeleton keeps the original count and can serve again.
      TypeEnteteNetBase LEnteteBase = ASquelette.FEnteteNetBase;
      NdfEcrireMot32(LEnteteBase.Octets.data(), static_cast<uint32_t>(LDonnees));
      ACible->EcrireOctets(LEnteteBase.Octets.data(), KTailleEnteteNetBase);
    }
    for (int32_t i = 0; i < ASquelette.GetNombreElements(); ++i) {
      const TElementSquelette& e = ASquelette.GetElement(i);
      if ((!LTous && !AGenres.Contient(e.Genre())) || Exclue(e)) continue;
      // Copies bytes from this formatter's stream at the recorded offsets, so the stream must be
      // the one the skeleton describes, unchanged since.
      CopierBloc(this, ACible, false, e.Taille(), e.Debut());
    }
  } catch (const EExceptionNet&) {
    f->SetPosition(LPosition);
    throw;
  } catch (const Exception& x) {
    f->SetPosition(LPosition);
    throw EExceptionEcritureFichier(Nouveau<TErreur>(x.Message()));
  }
  // The source stream is put back on success as on failure, so the caller's own reading is not
  // disturbed.
  f->SetPosition(LPosition);
}

}  // namespace tessaron
