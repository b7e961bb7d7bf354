// Formatter registry: recognition of a layout by signature and extension,
// and the version readers of files and streams.
#include "database/ListeNetFormatterClass.h"

#include "foundation/noyau/Flux.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

// Puts a stream back at its position at the end of a scope.
class TRestaurerPosition {
 public:
  explicit TRestaurerPosition(TStream* AFlux) : FFlux(AFlux), FPosition(AFlux->GetPosition()) {}
  TRestaurerPosition(const TRestaurerPosition&) = delete;
  TRestaurerPosition& operator=(const TRestaurerPosition&) = delete;
  // Runs during unwinding too, where an exception leaving a destructor would end the program,
  // hence the catch.
  ~TRestaurerPosition() {
    try {
      FFlux->SetPosition(FPosition);
    } catch (const Exception&) {
      // A position that was valid stays valid: nothing to report.
    }
  }

 private:
  TStream* FFlux;
  int64_t FPosition;
};

}  // namespace

// The layouts are declared here and not in the constructor, because a virtual call made there
// would not reach the derived registry's DeclarerFormatters.
void TListeNetFormatterClass::AfterConstruction() {
  DeclarerFormatters();
  TObjetInterfacable::AfterConstruction();
}

TNetFormatterClass TListeNetFormatterClass::ChercherFormatter(IFichierNetBase* AFichierNetBase) {
  TFichierReseau* LFichier = AFichierNetBase->GetFichierReseau();
  if (!LFichier) return nullptr;
  return ChercherFormatterDeFlux(LFichier->GetFormatter(),
                                 TPath::ExtractFileExt(AFichierNetBase->GetNomFichier()));
}

TNetFormatterClass TListeNetFormatterClass::ChercherFormatterDeFlux(IFormatter* AFormatter,
                                                                    const UString& AExtension) {
  TStream* LFlux = AFormatter->GetFlux();
  // Layouts that read more of the stream need not put it back.
  TRestaurerPosition LPosition(LFlux);
  // Stays 0 for a stream too short to hold a signature; the classes are still asked, and can then
  // decide on the extension.
  uint16_t LSignature = 0;
  if (LFlux->GetSize() >= 2) {
    const int64_t LDebut = LFlux->GetPosition();
    uint8_t o[2];
    LFlux->SetPosition(0);
    LFlux->ReadBuffer(o, 2);
    // Low byte first, whatever the machine: bytes 34 12 (hexadecimal) give 0x1234.
    LSignature = static_cast<uint16_t>(o[0] | (o[1] << 8));
    LFlux->SetPosition(LDebut);
  }
  // The first class that accepts wins, so the order of FFormatters decides between layouts that
  // share a signature. Null entries are skipped.
  for (TNetFormatterClass LClasse : FFormatters)
    if (LClasse && LClasse->AccepteSignature(LSignature, AExtension, AFormatter)) return LClasse;
  return nullptr;
}

int32_t TListeNetFormatterClass::LireVersionFichier(const UString& ANomFichier,
                                                    TNetFormatterClass& AClasse,
                                                    TypeProduitCorvalis& AProduit,
                                                    TypeVersion& AVersion) {
  // The outputs are reset before any test, so that a return of -3 leaves no values from an earlier
  // call.
  AClasse = nullptr;
  AProduit = PCV_NONASSIGNE;
  AVersion = TypeVersion();
  if (!TFile::Exists(ANomFichier)) return -3;
  try {
    IPtr<TFichierReseau> LFichier = TFichierReseau::CreerFichier(
        ANomFichier, GOF_LectureSeule, TBinaryFormatterClass::De<TBinaryFormatter>(), false, false,
        false);
    // AClasse is filled before the version is read: if the layout was recognised but its
    // LireVersion raises, the result is -2 and AClasse still names the layout.
    return LireVersionFlux(LFichier->GetFormatter(), TPath::ExtractFileExt(ANomFichier), AProduit,
                           AVersion, AClasse);
  } catch (...) {
    // In use by another process, or unreadable.
    return -2;
  }
}

int32_t TListeNetFormatterClass::LireVersionFlux(IFormatter* AFormatter, const UString& AExtension,
                                                 TypeProduitCorvalis& AProduit,
                                                 TypeVersion& AVersion,
                                                 TNetFormatterClass& AClasse) {
  AClasse = ChercherFormatterDeFlux(AFormatter, AExtension);
  if (!AClasse) return -1;
  // The search has already put the stream back, so this keeps the caller's position across the
  // version read. Being declared before LFormateur, it is destroyed after it, and so moves the
  // stream once that formatter is gone.
  TRestaurerPosition LPosition(AFormatter->GetFlux());
  TNetFormatterPossede LFormateur = AClasse->CreerSur(AFormatter);
  return LFormateur->LireVersion(AVersion, AProduit);
}

}  // namespace tessaron
