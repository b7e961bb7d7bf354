// The common monitoring report, read from the service locator at each call.
#include "server/ImplInfosSurveillanceServeurDonnees.h"

#include <ctime>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/XMLUtils.h"
#include "network/I_Serveur.h"
#include "protocol/EtatModeExclusif.h"
#include "protocol/TransfertFlux.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "server/CvMemory.h"
#include "server/RapportErreur.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SurveillanceExtensionAbsente, u"Impossible de retrouver l'extension \"%s\"");

namespace {

// 15 minutes in days.
constexpr double KSurveillanceQuartDHeure = 0.010416666666666667;

UString SurveillanceVersion() {
  const IPtr<IInformationApplication> i = GetInformationApplication();
  return i ? i->GetVersion().EnChaine() : UString();
}

UString SurveillanceEntier(int64_t AValeur) {
  return DepuisUtf8(std::to_string(AValeur));
}

void SurveillanceElement(const TNoeudXML& ANoeud, UStringView ATag, const UString& ATexte) {
  AjouterElementXml(ANoeud, ATag, ATexte);
}

IPtr<IConsultationEtatModeExclusif> SurveillanceModeExclusif() {
  IPtr<IConsultationEtatModeExclusif> r = GetExtensionTypee<IConsultationEtatModeExclusif>();
  if (!r)
    throw Exception(Format(Charger(RS_SurveillanceExtensionAbsente),
                           {UString(u"IConsultationEtatModeExclusif")}));
  return r;
}

void SurveillanceTransfertsAnciens(const TNoeudXML& ANoeud,
                                   const TypeTableauInfosTransferts& ATransferts) {
  for (const TypeInfosTransfert& t : ATransferts) {
    const TNoeudXML e = AjouterElementXml(ANoeud, u"INFOSANCIENSFLUX", u"");
    SurveillanceElement(e, u"TRAITEMENT",
                        t.Sens == TF_Production ? u"Production" : u"Exploitation");
    SurveillanceElement(e, u"NOMCLASSE", t.NomClasse);
    SurveillanceElement(e, u"IDENTCLIENT", SurveillanceEntier(t.IdentClient));
    SurveillanceElement(e, u"VERSIONCLIENT", t.VersionClient);
    SurveillanceElement(e, u"DATEDEBUTTRANSFERT", TexteDateSurveillance(t.DateDebut));
    SurveillanceElement(e, u"TAILLETOTALE", SurveillanceEntier(t.TailleTotale));
    SurveillanceElement(e, u"POSITION", SurveillanceEntier(t.Position));
  }
}

void SurveillanceVerrousAnciens(const TNoeudXML& ANoeud,
                                const TypeTableauInfosAnciensVerrous& AVerrous) {
  for (const TypeInfosAncienVerrous& v : AVerrous) {
    const TNoeudXML e = AjouterElementXml(ANoeud, u"INFOSANCIENSVERROUS", u"");
    SurveillanceElement(e, u"IDENTCLIENT", SurveillanceEntier(v.IdentConnexion));
    SurveillanceElement(e, u"VERSIONCLIENT", v.VersionClient);
    SurveillanceElement(e, u"DATEMISEVERROU", TexteDateSurveillance(v.DateMiseVerrou));
  }
}

}  // namespace

IPtr<IInfosSurveillanceServeur> ExtensionInfosSurveillanceServeur() {
  return GetExtensionTypee<IInfosSurveillanceServeur>();
}

UString TexteDateSurveillance(TDateTime ADate) {
  return FormaterDate(u"dd/mm/yyyy hh:nn:ss", ADate.Valeur);
}

TDateTime MaintenantSurveillance() {
  return chemins::VersDateTimeLocal(InstantMural());
}

TDateTime SeuilAnciensSurveillance(TDateTime AMaintenant) {
  return AMaintenant.Valeur - KSurveillanceQuartDHeure;
}

void TInfosSurveillanceServeurDonnees::DoAjouterInformations(const TNoeudXML& ANoeud) {
  SurveillanceElement(ANoeud, u"VERSION", SurveillanceVersion());
  SurveillanceElement(ANoeud, u"TAILLEPROCESSUS", SurveillanceEntier(TMemory::ProcessMemory()));
  IPtr<IGestionnaireRepertoire> LRepertoires;
  if (ObtenirGestionnaireRepertoire(LRepertoires)) {
    UString LDossier;
    LRepertoires->GetRepertoire(u"BASECOURANTE", LDossier);
    SurveillanceElement(ANoeud, u"REPERTOIREBASE", LDossier);
  }
  const int32_t LRang = GetRangBaseCourante();
  const bool LChargee = NetBaseDeRang(LRang) && BaseDeRangChargee(LRang);
  SurveillanceElement(ANoeud, u"NOMBASECOMPLET",
                      LChargee ? NomCompletFichierBaseDeRang(LRang) : UString());
  AjouterElementXmlBooleen(ANoeud, u"BASECHARGEE", LChargee);
  const IPtr<IServeur> LServeur = GetExtensionTypee<IServeur>();
  AjouterElementXmlBooleen(ANoeud, u"BASEENSERVICE", LServeur && LServeur->EstActif());
  const IPtr<IConsultationEtatModeExclusif> LEtat = SurveillanceModeExclusif();
  AjouterElementXmlBooleen(ANoeud, u"MODEEXCLUSIF", LEtat->ModeExclusifEnCours());
  AjouterElementXmlBooleen(ANoeud, u"VERROUMODEEXCLUSIFSERVEUR", LEtat->EstVerrouille());
  TypeNbConnectesParGenre LNombres;
  if (LServeur) LServeur->GetNbConnectesParGenre(LNombres);
  const int64_t LClients = int64_t{LNombres.Modification} + LNombres.Consultation +
                           LNombres.ModifRestreinte + LNombres.Admin + LNombres.Invite +
                           LNombres.SPR;
  SurveillanceElement(ANoeud, u"NOMBRECLIENTSCONNECTES", SurveillanceEntier(LClients));
  SurveillanceElement(ANoeud, u"NOMBRESERVEURHTTPCONNECTES",
                      SurveillanceEntier(LNombres.ServeurHttp));

  const TDateTime LSeuil = SeuilAnciensSurveillance(MaintenantSurveillance());
  const IPtr<IGestionnaireTransfertFluxServeur> LTransferts =
      ExtensionGestionnaireTransfertFluxServeur();
  SurveillanceElement(ANoeud, u"NOMBREFLUXENATTENTE",
                      SurveillanceEntier(LTransferts->GetNombreTransferts()));
  TypeTableauInfosTransferts LAnciens;
  LTransferts->GetInfosTransferts(LAnciens, LSeuil);
  SurveillanceElement(ANoeud, u"NOMBREANCIENSFLUXENATTENTE",
                      SurveillanceEntier(static_cast<int64_t>(LAnciens.size())));
  SurveillanceTransfertsAnciens(ANoeud, LAnciens);
  SurveillanceElement(ANoeud, u"TAILLETOTALEFLUXENATTENTE",
                      SurveillanceEntier(LTransferts->GetTailleTotaleFlux()));
  LTransferts->EcrireStatistiques(ANoeud);

  const TypeTableauInfosAnciensVerrous LVerrous = LEtat->GetAnciensVerrous(LSeuil);
  SurveillanceElement(ANoeud, u"NOMBREANCIENSVERROUSMODEEXCLUSIF",
                      SurveillanceEntier(static_cast<int64_t>(LVerrous.size())));
  SurveillanceVerrousAnciens(ANoeud, LVerrous);
  // No graphic-device objects on this platform.
  SurveillanceElement(ANoeud, u"NOMBREOBJETSGDI", u"0");
}

void TInfosSurveillanceServeurDonnees::DoAjouterStatistiques(const TNoeudXML& ANoeud) {
  const timespec LInstant = InstantMural();
  std::tm LLocal{};
  ::localtime_r(&LInstant.tv_sec, &LLocal);
  SurveillanceElement(ANoeud, u"date",
                      DateMachineRapport(LLocal, static_cast<int32_t>(LInstant.tv_nsec / 1000000),
                                         LLocal.tm_gmtoff));
  SurveillanceElement(ANoeud, u"version", SurveillanceVersion());
}

}  // namespace tessaron
