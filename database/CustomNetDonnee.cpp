/*
 * Drives the reading and writing of a datum as fixed sequences of steps that derived classes fill
 * in, and gathers the errors they report into one exception. It also answers state queries from
 * the owner or a replacement function, and tells subscribers when the datum is destroyed.
 */
#include "database/CustomNetDonnee.h"

#include "database/Ressources.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

void CumulerErreur(const IPtr<IErreur>& ASource, IPtr<IErreur>& AErreur, const UString& ATitre) {
  CumulerDansErreur(ASource, AErreur, ATitre);
}

void AjouterErreur(const UString& AMessage, IPtr<IErreur>& AErreur, const UString& ATitre) {
  CumulerErreur(Nouveau<TErreur>(AMessage), AErreur, ATitre);
}

// An owner that is null or has no IInfosNetBase leaves FInfosNetBase null, which EtatPresent
// allows for. A null version pointer or a length of zero or less gives an empty version.
TCustomNetDonnee::TCustomNetDonnee(TObjetInterfacable* AOwner, const uint8_t* AVersion,
                                   int32_t ALongueurVersion, UString ANom)
    : TObjetSerialisable(false),
      FInvocateurSuppression(Nouveau<TObjInvocateurMultiplePtrMethode<TCustomNetDonnee*>>()),
      FNom(std::move(ANom)),
      FOwner(AOwner),
      FInfosNetBase(dynamic_cast<IInfosNetBase*>(AOwner)),
      FVersion(AVersion && ALongueurVersion > 0
                   ? std::vector<uint8_t>(AVersion, AVersion + ALongueurVersion)
                   : std::vector<uint8_t>()) {}

// Derived parts are already gone when subscribers are called, so they must use only the base part
// of the datum. Exceptions stop here because one leaving a destructor would end the program.
TCustomNetDonnee::~TCustomNetDonnee() {
  try {
    FInvocateurSuppression->GetInvocateur()(this);
  } catch (...) {
  }
}

// A replacement function gets AEtat without a range check. Otherwise the bit is tested: with a set
// of 5 (binary 101), state 2 is present and state 1 is not.
bool TCustomNetDonnee::EtatPresent(int32_t AEtat) const {
  if (FFonctionEtat) return FFonctionEtat(AEtat);
  if (!FInfosNetBase || AEtat < 0 || AEtat > 31) return false;
  return (FInfosNetBase->GetEtats() >> AEtat) & 1u;
}

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  // Stored before the hook runs, so GetEnvoiPartiel already gives the new value inside it. Setting
  // the same value again calls no hook.
  FEnvoiPartiel = AValeur;
  if (AValeur)
    DebuterEnvoiPartiel();
  else
    TerminerEnvoiPartiel();
}

// An error that a step reports through e does not stop the next ones: LireDonnee still runs after
// LireEntete has reported one. An exception from a step does end the sequence at once.
void TCustomNetDonnee::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  // The title is only built when a step fails: a base reads a few hundred data.
  IPtr<IErreur> LErreur;
  TCollecteurErreurs LErreurs(LErreur,
                              [this] { return Format(RS_ErreurDeserialisationNetDonnee, {FNom}); });
  LErreurs.Etape([&](IPtr<IErreur>& e) { AvantLecture(e); });
  LErreurs.Etape([&](IPtr<IErreur>& e) { LireEntete(AFormatter, e); });
  LErreurs.Etape([&](IPtr<IErreur>& e) { LireDonnee(AFormatter, e); });
  LErreurs.Etape([&](IPtr<IErreur>& e) { ConvertirPostTable(e); });
  if (LErreurs.Erreur()) throw EExceptionDeserializationNetDonnee(LErreurs.Erreur());
}

void TCustomNetDonnee::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  // As for the read: the title only when a step fails.
  IPtr<IErreur> LErreur;
  TCollecteurErreurs LErreurs(LErreur,
                              [this] { return Format(RS_ErreurSerialisationNetDonnee, {FNom}); });
  LErreurs.Etape([&](IPtr<IErreur>& e) { AvantEcriture(e); });
  LErreurs.Etape([&](IPtr<IErreur>& e) { EcrireEntete(AFormatter, e); });
  LErreurs.Etape([&](IPtr<IErreur>& e) { EcrireDonnees(AFormatter, e); });
  LErreurs.Etape([&](IPtr<IErreur>& e) { ApresEcriture(e); });
  // Raised after the steps have run, so the formatter may already have received part of the datum.
  // ApresEcriture also runs when an earlier step reported an error and cannot assume a complete
  // write.
  if (LErreurs.Erreur()) throw EExceptionSerializationNetDonnee(LErreurs.Erreur());
}

}  // namespace tessaron
