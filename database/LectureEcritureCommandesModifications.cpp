/*
 * Turns one modification command into bytes, and plays such bytes back on the targets they name,
 * both through one in-memory work stream. The constructor puts a binary formatter on that stream
 * and the layout's formatter on top of it. Each call first checks that a layout was found, then
 * sets a guard that empties the stream even when an error is raised.
 */
#include "database/LectureEcritureCommandesModifications.h"

#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {

namespace {

// Empties the work stream at the end of a scope.
class TViderFlux {
 public:
  explicit TViderFlux(TMemoryStream* AFlux) : FFlux(AFlux) {}
  ~TViderFlux() { FFlux->Clear(); }
  TViderFlux(const TViderFlux&) = delete;
  TViderFlux& operator=(const TViderFlux&) = delete;

 private:
  TMemoryStream* FFlux;
};

}  // namespace

TLectureEcritureCommandesModifications::TLectureEcritureCommandesModifications(
    IPtr<IListeNetFormatterClass> AListeNetFormatterClass,
    IPtr<IContexteSerialisation> AContexteSerialisation)
    : FListeNetFormatterClass(std::move(AListeNetFormatterClass)),
      FStreamTravail(std::make_unique<TMemoryStream>()),
      FFormatter(Nouveau<TBinaryFormatter>(ENC_UTF8, false, FStreamTravail.get())),
      FContexteSerialisation(std::move(AContexteSerialisation)) {
  // Without a current layout there is no formatter; reading and writing then raise.
  if (const TNetFormatterClass LClasse = FListeNetFormatterClass->GetFormatterCourant()) {
    FNetFormatter = LClasse->CreerSur(FFormatter.get());
    FNetFormatter->SetContexte(FContexteSerialisation);
  }
}

void TLectureEcritureCommandesModifications::VerifierFormatter() const {
  if (!FNetFormatter) throw EInvalidOperation(Charger(RS_AucuneClasseCommandes));
}

TLectureEcritureCommandesModifications::~TLectureEcritureCommandesModifications() {
  // Freed from the top down: the layout's formatter was created over the binary one, which works
  // on the stream.
  FNetFormatter.reset();
  FFormatter.reset();
}

void TLectureEcritureCommandesModifications::SerialiserCommande(
    TCommandeModification* ACommande, TypeCommandeSerialisee& ACommandeSerialisee) {
  VerifierFormatter();
  TViderFlux LVider(FStreamTravail.get());
  IPtr<IErreur> LErreur;
  FNetFormatter->EcrireCommande(ACommande, LErreur);
  if (LErreur) LErreur->CreerException()->Relancer();
  // Must be taken before the guard empties the stream; when the layout reports an error,
  // ACommandeSerialisee is left as it was.
  ACommandeSerialisee.Flux = FStreamTravail->Octets();
  ACommandeSerialisee.Actions = ACommande->GetActions();
}

void TLectureEcritureCommandesModifications::LireCommandes(
    const std::vector<uint8_t>& AFluxCommandes) {
  VerifierFormatter();
  TViderFlux LVider(FStreamTravail.get());
  FStreamTravail->Clear();
  FStreamTravail->Octets() = AFluxCommandes;
  FStreamTravail->SetPosition(0);
  while (FNetFormatter->DebutCommandes()) {
    IPtr<TCommandeModification> LCommande;
    IPtr<IErreur> LErreur;
    FNetFormatter->LireCommande(LCommande, LErreur);
    if (LErreur) LErreur->CreerException()->Relancer();
    if (!LCommande || !LCommande->GetCible()) continue;
    IPtr<IResultat> LResultat;
    // The target runs while the stream is still being read, so it must not use this same object to
    // serialise or read: the nested call would empty the stream.
    LCommande->GetCible()->ExecuterCommande(LCommande.get(), LResultat);
  }
}

}  // namespace tessaron
