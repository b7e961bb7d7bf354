/*
 * Lets a change command travel as the stored name of its target plus whatever its class adds. On
 * the way out the name is written; on the way in it is looked up in the formatter's context, so
 * that context must already hold the data. The strategy at the end sends an object to these
 * routines or to the general form, while LierAlias ties a class's meta-information to its short
 * name's through a shared group of links.
 */
#include "database/CommandeModification.h"

#include "database/ReferencementMutuelDInterfaces.h"

namespace tessaron {

namespace {

// Extension of a command class's meta-information: its short name's.
class TDelegueAvecAliasCommande : public TObjetInterfacable, public virtual IAvecAliasCommande {
 public:
  TS_CLASSE(TDelegueAvecAliasCommande, TObjetInterfacable)
  TS_INTERFACES(IAvecAliasCommande)
  explicit TDelegueAvecAliasCommande(IPtr<ILienInterfaces> ALien)
      : TObjetInterfacable(true), FLien(std::move(ALien)) {}
  // The delegate holds the link of the opposite side, and the IID given here must be the one
  // LierAlias used to create that link.
  IPtr<IMetaInfo> GetMetaInfoAlias() override {
    return Supports<IMetaInfo>(FLien->GetInterfaceLiee(IAliasCommande::IID));
  }

 private:
  IPtr<ILienInterfaces> FLien;
};

// Extension of a short name's meta-information: its command class's.
class TDelegueAliasCommande : public TObjetInterfacable, public virtual IAliasCommande {
 public:
  TS_CLASSE(TDelegueAliasCommande, TObjetInterfacable)
  TS_INTERFACES(IAliasCommande)
  explicit TDelegueAliasCommande(IPtr<ILienInterfaces> ALien)
      : TObjetInterfacable(true), FLien(std::move(ALien)) {}
  IPtr<IMetaInfo> GetMetaInfoCommande() override {
    return Supports<IMetaInfo>(FLien->GetInterfaceLiee(IAvecAliasCommande::IID));
  }

 private:
  IPtr<ILienInterfaces> FLien;
};

}  // namespace

// Each side receives the delegate that holds the other side's link: the class's delegate gets
// LLienAlias and the short name's gets LLienClasse. Swapping them would break both lookups. Both
// links are filled before either delegate is published. If either argument is nil nothing is tied,
// so there is never a one-way link.
void TCommandeModification::LierAlias(const IPtr<IMetaInfoClasse>& AMetaInfoClasse,
                                      const IPtr<IMetaInfo>& AMetaInfoAlias) {
  if (!AMetaInfoClasse || !AMetaInfoAlias) return;
  // The group goes with its last link, that is with the two delegates.
  auto* LReferencement = new TReferencementMutuelDInterfaces;
  IPtr<ILienInterfaces> LLienClasse = LReferencement->GetLienInterfaces(IAvecAliasCommande::IID);
  LLienClasse->SetInterface(static_cast<IMetaInfo*>(AMetaInfoClasse.get()));
  IPtr<ILienInterfaces> LLienAlias = LReferencement->GetLienInterfaces(IAliasCommande::IID);
  LLienAlias->SetInterface(AMetaInfoAlias.get());
  AMetaInfoClasse->AjouterInterface(IAvecAliasCommande::IID,
                                    Nouveau<TDelegueAvecAliasCommande>(LLienAlias));
  AMetaInfoAlias->AjouterInterface(IAliasCommande::IID,
                                   Nouveau<TDelegueAliasCommande>(LLienClasse));
}

// A command without a target writes an empty name. Derived classes call this first, so the name
// always leads their content.
void TCommandeModification::EcrireContenuCommande(IFormatter* AFormatter,
                                                  TCustomFormatSerialisation*) {
  AFormatter->EcrireString(FCible ? FCible->GetNom() : UString());
}

void TCommandeModification::LireContenuCommande(IFormatter* AFormatter,
                                                TCustomFormatSerialisation*) {
  UString LNom;
  AFormatter->LireString(LNom);
  auto LContexte = As<IContexteSerialisation>(AFormatter->GetContexte());
  TObjetInterfacable* LObjet = LContexte->GetObjet(LNom);
  auto* LCible = dynamic_cast<TCustomNetDonnee*>(LObjet);
  // The cast gives null for a null object as well as for one of another class, so both raise here.
  // FCible is assigned only afterwards, and a failed read keeps the previous target.
  if (!LCible) throw EInvalidCast(u"Transtypage incorrect : " + LNom);
  FCible = LCible;
}

void TFSFichierCommandes::Serialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto c = Supports<IFSFichierCommandes>(AObjet))
    c->EcrireContenuCommande(AFormatter, this);
  else
    TFSTout::Serialiser(AObjet, AFormatter);
}

// Must choose by the same test as Serialiser, otherwise the bytes would be read in a layout they
// were not written in.
void TFSFichierCommandes::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto c = Supports<IFSFichierCommandes>(AObjet))
    c->LireContenuCommande(AFormatter, this);
  else
    TFSTout::Deserialiser(AObjet, AFormatter);
}

// The plain declaration is used because this base class has no DeclarerAlias, which the command
// macro needs.
TS_DECLARER_CLASSE_SERIALISABLE(TCommandeModification);

}  // namespace tessaron
