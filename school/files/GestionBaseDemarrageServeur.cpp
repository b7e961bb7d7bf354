// The start-up base in the application settings, and the base-file exceptions.
#include "school/files/GestionBaseDemarrageServeur.h"

#include <cstdio>
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_GBDMauvaisOrdreInitialisation, u"Mauvais ordre d'initialisation");
TS_RESOURCESTRING(RS_GBDBaseHorsRacine,
                  u"La base de démarrage enregistrée %s est hors du dossier de données %s : "
                  u"c'est elle qui est ouverte.");

constexpr UStringView KSectionBaseDemarrage = u"ParametresBaseDemarrage";
constexpr UStringView KChargementBase = u"ChargementBase";
constexpr UStringView KNomBase = u"NomBase";

// The first text child of the child element ANom of AElement (the selection
// "ANom/text()"); nil when there is none.
TNoeudXML TexteDuFilsGBD(const TNoeudXML& AElement, UStringView ANom) {
  TNoeudXML LFils = ChercherElementParTag(AElement, ANom);
  if (!LFils) return {};
  for (TNoeudXML n = LFils.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) return n;
  return {};
}

// Said before the base is opened: a copied data root whose settings still
// name the original's base would otherwise serve (and lock) that base.
void SignalerBaseHorsRacine(const UString& ANomBase) {
  const UString LMessage = Format(RS_GBDBaseHorsRacine, {ANomBase, RepertoireRacineDonnees()});
  const std::string LLigne = VersUtf8(LMessage) + "\n";
  std::fputs(LLigne.c_str(), stderr);
  std::fflush(stderr);
  if (IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement())
    LJournal->AjouterEvenement(u"HIST", 2, LMessage);
}

}  // namespace

TImplGestionBaseDemarrageServeur::TImplGestionBaseDemarrageServeur(
    IPtr<IPersistanceParametresApplicatif> AParametres, IPtr<IListeNetBasesEtendue> AListe)
    : TObjetInterfacable(true), FParametres(std::move(AParametres)) {
  if (!AListe) throw Exception(Charger(RS_GBDMauvaisOrdreInitialisation));
  FAbonneur = std::make_unique<TAbonneurEvenementListeNetBase>(
      std::move(AListe), 0, TEvenementListeNetBase(),
      TEvenementNetBase::De<&TImplGestionBaseDemarrageServeur::SurEvenementNetBase>(this));
}

TImplGestionBaseDemarrageServeur::~TImplGestionBaseDemarrageServeur() = default;

void TImplGestionBaseDemarrageServeur::SetChargementBase(bool AValeur) {
  if (AValeur == FChargementBase) return;
  FChargementBase = AValeur;
  Ecrire();
}

void TImplGestionBaseDemarrageServeur::SetNomBase(const UString& ANomBase) {
  if (ANomBase == FNomBase) return;
  FNomBase = ANomBase;
  Ecrire();
}

void TImplGestionBaseDemarrageServeur::Lire() {
  if (!FParametres) return;
  TNoeudXML LSection = ChercherElementParTag(FParametres->GetRacine(), KSectionBaseDemarrage);
  if (!LSection) return;
  if (TNoeudXML t = TexteDuFilsGBD(LSection, KChargementBase))
    FChargementBase = t.Valeur() == u"true";
  if (TNoeudXML t = TexteDuFilsGBD(LSection, KNomBase))
    FNomBase = CheminDepuisRacineDonnees(t.Valeur());
  if (FChargementBase && !FNomBase.empty() && !EstDansRacineDonnees(FNomBase))
    SignalerBaseHorsRacine(FNomBase);
}

void TImplGestionBaseDemarrageServeur::Ecrire() {
  if (!FParametres) return;
  TNoeudXML LRacine = FParametres->GetRacine();
  if (!LRacine) return;
  // Every former element goes: the new one is the only one, the root's last child.
  for (TNoeudXML n = ChercherElementParTag(LRacine, KSectionBaseDemarrage); n;
       n = ChercherElementParTag(LRacine, KSectionBaseDemarrage))
    LRacine.SupprimerFils(n);
  TNoeudXML LSection = LRacine.CreerFils(ELEMENT_NODE, KSectionBaseDemarrage);
  LSection.SetAttribut(u"VERSION", u"1");
  LSection.CreerFils(ELEMENT_NODE, KChargementBase)
      .CreerFils(TEXT_NODE, FChargementBase ? u"true" : u"false");
  LSection.CreerFils(ELEMENT_NODE, KNomBase)
      .CreerFils(TEXT_NODE, CheminRelatifRacineDonnees(FNomBase));
  FParametres->Enregistrer();
}

void TImplGestionBaseDemarrageServeur::SurEvenementNetBase(TNetBase* ABase,
                                                           TypeEvenementNetBase AEvenement) {
  if (!ABase) return;
  switch (AEvenement) {
    case evt_NomBaseChange:
      // Only a save under a new name: the path given while a base is being
      // opened is not the served base's yet.
      if (ABase->AEtat(EtatsNetBase::EnregistrerSousEnCours) && !ABase->GetChemin().empty())
        SetNomBase(ABase->GetChemin());
      break;
    case evt_ChargementBaseChange:
      if (ABase->EstChargee()) SetNomBase(ABase->GetChemin());
      break;
    default:
      break;
  }
}

IPtr<IGestionBaseDemarrageServeur> ExtensionGestionBaseDemarrageServeur() {
  return GetExtensionTypee<IGestionBaseDemarrageServeur>();
}

void TExceptionFichierExistant::Serialiser(IFormatter* AFormatter,
                                           TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireDouble(FDateFichier.Valeur);
}

void TExceptionFichierExistant::Deserialiser(IFormatter* AFormatter,
                                             TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  double d = 0;
  AFormatter->LireDouble(d);
  FDateFichier = d;
}

TS_DECLARER_CLASSE_SERIALISABLE(TExceptionFichierExistant);
TS_DECLARER_CLASSE_SERIALISABLE(TExceptionPreparationAnneeSuivanteSurBaseVide);

}  // namespace tessaron
