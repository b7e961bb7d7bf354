#include "database/CommandeModification.h"

namespace tessaron {

void TCommandeModification::EcrireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  AFormatter->EcrireString(FCible ? FCible->GetNom() : UString());
}

void TCommandeModification::LireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  UString LNom;
  AFormatter->LireString(LNom);
  auto LContexte = As<IContexteSerialisation>(AFormatter->GetContexte());
  TObjetInterfacable* LObjet = LContexte->GetObjet(LNom);
  auto* LCible = dynamic_cast<TCustomNetDonnee*>(LObjet);
  if (!LCible) throw EInvalidCast(u"Transtypage incorrect : " + LNom);
  FCible = LCible;
}

void TFSFichierCommandes::Serialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto c = Supports<IFSFichierCommandes>(AObjet))
    c->EcrireContenuCommande(AFormatter, this);
  else
    TFSTout::Serialiser(AObjet, AFormatter);
}

void TFSFichierCommandes::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto c = Supports<IFSFichierCommandes>(AObjet))
    c->LireContenuCommande(AFormatter, this);
  else
    TFSTout::Deserialiser(AObjet, AFormatter);
}

TS_DECLARER_CLASSE_SERIALISABLE(TCommandeModification);

}  // namespace tessaron
