// The service of the base's establishments (IServiceEtablissementBase),
// called by the clients, by the initial-record creator of its table (the
// principal establishment of a new base), by the converters of older
// parameter layouts and by the console's automatic-task settings. A new
// base establishment points to the establishment of its national number,
// or to a new one. The export destinations and the synchronisation's
// credentials are administrators' settings (rights at dispatch); every
// destination is checked here, whoever calls: a folder inside the server's
// export root (stored in its canonical form), an https address. The
// credentials are stored as given and never traced. Main thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/structure/DestinationsExport.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_etablissement_base {

TXiClientServeur_* EtablissementsBase(TBaseXiSco* b) {
  return b->XiEtablissementBase();
}
TXiClientServeur_* Etablissements(TBaseXiSco* b) {
  return b->XiEtablissement();
}
TXiClientServeur_* Entetes(TBaseXiSco* b) {
  return b->XiEntete();
}

template <class T>
const T& Parametre(TAppelDeclare& a, const char16_t* ANom) {
  return *static_cast<const T*>(a.Parametre(ANom));
}
TypeEtablissementBase& EtablissementBase(TAppelDeclare& a) {
  return *static_cast<TypeEtablissementBase*>(a.Enregistrement);
}

// The establishment of the national number, else a new one of that name.
void LierEtablissement(TAppelDeclare& a) {
  const UString& LRNE = Parametre<UString>(a, u"ANumeroRNE");
  uint32_t e = LRNE.empty() ? 0 : a.Base->XiEtablissement()->GetNumeroParRNE(LRNE);
  if (e == 0)
    ServiceRequis<IServiceEtablissement>(a.Base)->Creer(Parametre<UString>(a, u"ANom"), LRNE,
                                                        TypeUtilisationsEtablissement{}, e);
  EtablissementBase(a).NumeroEtablissement = e;
}

// A destination of the school-life export: an address, or a folder.
UString DestinationVerifiee(const UString& ADestination) {
  if (EstAdresseExport(ADestination)) {
    VerifierAdresseExport(ADestination);
    return ADestination;
  }
  return DossierExportVerifie(ADestination);
}

void VerifierCheminMalVero(TAppelDeclare& a) {
  UString& c = EtablissementBase(a).CheminExportationMalvero;
  c = DestinationVerifiee(c);
}

// Both destinations are checked, whichever the export uses.
TypeExportationSocleEnt ExportationVerifiee(TypeExportationSocleEnt e) {
  e.CheminExportationSocleEnt = DossierExportVerifie(e.CheminExportationSocleEnt);
  VerifierAdresseExport(e.UrlExportationSocleEnt);
  return e;
}

// A setter of a part of the record: checked, read, AFixer, written.
template <class F>
void ModifierPartie(TAppelDeclare& a, F&& AFixer) {
  TXiEtablissementBase* t = a.Base->XiEtablissementBase();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeEtablissementBase r;
  t->LireExistant(a.Numero, r);
  AFixer(r);
  t->Modifier(a.Numero, r);
}

void ModifierSocleEntPartenaire(TAppelDeclare& a) {
  const TypeSocleEntPartenaire p = Parametre<TypeSocleEntPartenaire>(a, u"ASocleEntPartenaire");
  ModifierPartie(a,
                 [&](TypeEtablissementBase& r) { r.ExportationSocleENT.SocleEntPartenaire = p; });
}

void ModifierCheminExportSocleEnt(TAppelDeclare& a) {
  const UString c = DossierExportVerifie(Parametre<UString>(a, u"ACheminExportSocleEnt"));
  ModifierPartie(a, [&](TypeEtablissementBase& r) {
    r.ExportationSocleENT.SocleEntDestination = TSED_Chemin;
    r.ExportationSocleENT.CheminExportationSocleEnt = c;
  });
}

void ModifierExportationSocleEnt(TAppelDeclare& a) {
  const TypeExportationSocleEnt e =
      ExportationVerifiee(Parametre<TypeExportationSocleEnt>(a, u"AExportationSocleEnt"));
  ModifierPartie(a, [&](TypeEtablissementBase& r) { r.ExportationSocleENT = e; });
}

// Stored as given.
void ModifierMotDePasseSynchroSconet(TAppelDeclare& a) {
  const auto& LMotDePasse = Parametre<TypeMotDePasseChiffre>(a, u"AMotDePasse");
  ModifierPartie(a, [&](TypeEtablissementBase& r) { r.MotDePasseSynchroSconet = LMotDePasse; });
}

// The three in one write.
void ModifierInfosSynchroSconet(TAppelDeclare& a) {
  const std::span<const uint8_t> LCertificat =
      SpanDeTableauOuvert<const uint8_t>(a.Parametre(u"ACertificat"));
  const auto& LMotDePasse = Parametre<TypeMotDePasseChiffre>(a, u"AMotDePasse");
  const auto& LReference = Parametre<UString>(a, u"AReferenceClient");
  ModifierPartie(a, [&](TypeEtablissementBase& r) {
    r.CertificatSynchroSconetChiffre.assign(LCertificat.begin(), LCertificat.end());
    r.MotDePasseSynchroSconet = LMotDePasse;
    r.ReferenceClient = LReference;
  });
}

}  // namespace service_etablissement_base

const TDeclarationService& DeclarationServiceEtablissementBase() {
  using enum TypeOperationDeclaree;
  using namespace service_etablissement_base;
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp = u"") {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Remplacer = std::move(AHook)};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceEtablissementBase",
      .Interface = IServiceEtablissementBase::IID,
      .Table = &EtablissementsBase,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"ANom", u"ANumeroRNE"},
                      .Avant = &LierEtablissement},
                     Champ(u"ModifierRang"),
                     Champ(u"ModifierSensible"),
                     Champ(u"ModifierNumeroRNESconet"),
                     Champ(u"ModifierDateFichiersSconet"),
                     Champ(u"ModifierAnneeScolaireSconet"),
                     Champ(u"ModifierOrigineConstruction"),
                     Champ(u"ModifierNumeroHebergement"),
                     Propre(u"ModifierSocleEntPartenaire", &ModifierSocleEntPartenaire),
                     Champ(u"ModifierEtablissement", u"NumeroEtablissement"),
                     Champ(u"ModifierEnteteParDefaut", u"NumeroEnteteParDefaut"),
                     Propre(u"ModifierMotDePasseSynchroSconet", &ModifierMotDePasseSynchroSconet),
                     Propre(u"ModifierInfosSynchroSconet", &ModifierInfosSynchroSconet),
                     {.Methode = u"ModifierOrigineConstructionTableau",
                      .Genre = Modification,
                      .Champ = u"OrigineConstruction",
                      .Tableau = true},
                     {.Methode = u"ModifierCheminExportMalVero",
                      .Genre = Modification,
                      .Champ = u"CheminExportationMalvero",
                      .Avant = &VerifierCheminMalVero},
                     Propre(u"ModifierCheminExportSocleEnt", &ModifierCheminExportSocleEnt),
                     Propre(u"ModifierExportationSocleEnt", &ModifierExportationSocleEnt),
                     {.Methode = u"ModifierEnteteParDefautTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroEnteteParDefaut",
                      .Tableau = true},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{u"ModifierEtablissement", u"ANumeroEtablissement", &Etablissements,
                 TypeControleLien::Existant},
                {u"ModifierEnteteParDefaut", u"ANumeroEntete", &Entetes,
                 TypeControleLien::Existant},
                {u"ModifierEnteteParDefautTableau", u"ANumeroEntete", &Entetes,
                 TypeControleLien::Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEtablissementBase);

}  // namespace tessaron
