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

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEP.h"
#include "school/interfaces/settings/ServiceSco_InformationBase.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_DivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_MatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_ProfesseurGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/structure/DestinationsExport.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_etablissement_base {

// Describes the service as a table of declared operations, most of them plain field setters, and
// adds hooks where a write needs more work. A hook takes its parameters by name from the call,
// then either adjusts the record in a.Enregistrement before the generic write, or replaces that
// write and stores the whole record through ModifierPartie. Destinations go through the
// verification helpers before they are stored. The merge of establishments spans many tables, so
// it lives in a class built for the base, which calls the other services and this service's own
// declared operations inside one transaction.
constexpr auto& EtablissementsBase = TableSco<&TBaseXiSco::XiEtablissementBase>;
constexpr auto& Etablissements = TableSco<&TBaseXiSco::XiEtablissement>;
constexpr auto& Entetes = TableSco<&TBaseXiSco::XiEntete>;

TypeEtablissementBase& EtablissementBase(TAppelDeclare& a) {
  return *static_cast<TypeEtablissementBase*>(a.Enregistrement);
}

// The establishment of the national number, else a new one of that name.
void LierEtablissement(TAppelDeclare& a) {
  // An empty national number is never looked up: e stays 0 and a new establishment is created, so
  // two bases created without a number do not share one. With a number already held by
  // establishment 12, e is 12 and nothing is created.
  const UString& LRNE = Parametre<UString>(a, u"ANumeroRNE");
  uint32_t e = LRNE.empty() ? 0 : a.Base->XiEtablissement()->GetNumeroParRNE(LRNE);
  if (e == 0)
    ServiceRequis<IServiceEtablissement>(a.Base)->Creer(Parametre<UString>(a, u"ANom"), LRNE,
                                                        TypeUtilisationsEtablissement{}, e);
  // Creer hands the new number back through e, so e holds the establishment to point to on both
  // paths. Only the record in memory changes here; the creation that follows this hook writes it.
  EtablissementBase(a).NumeroEtablissement = e;
}

// A destination of the school-life export: an address, or a folder.
UString DestinationVerifiee(const UString& ADestination) {
  // The kind of destination is decided first because the two checks differ in what they give back:
  // an address is returned as it came, a folder in the form DossierExportVerifie returns. Callers
  // must therefore store the result and not their own argument.
  if (EstAdresseExport(ADestination)) {
    VerifierAdresseExport(ADestination);
    return ADestination;
  }
  return DossierExportVerifie(ADestination);
}

// Attached as the Avant hook of ModifierCheminExportMalVero: c is a reference into the record
// about to be written, so assigning it replaces the caller's path with the verified one, and the
// generic write then stores it. No write is made here.
void VerifierCheminMalVero(TAppelDeclare& a) {
  UString& c = EtablissementBase(a).CheminExportationMalvero;
  c = DestinationVerifiee(c);
}

// Both destinations are checked, whichever the export uses.
TypeExportationSocleEnt ExportationVerifiee(TypeExportationSocleEnt e) {
  // The folder is replaced by its verified form while the address is only checked. The parameter
  // is a copy, so the caller's value keeps its original path and the returned one has to be used.
  e.CheminExportationSocleEnt = DossierExportVerifie(e.CheminExportationSocleEnt);
  VerifierAdresseExport(e.UrlExportationSocleEnt);
  return e;
}

// A setter of a part of the record: checked, read, AFixer, written.
template <class F>
void ModifierPartie(TAppelDeclare& a, F&& AFixer) {
  // The modifiable check comes before the read, so a refused record is neither loaded nor written.
  // Modifier takes the whole record, which is why it is first read back: the fields AFixer leaves
  // alone are rewritten with their stored values.
  TXiEtablissementBase* t = a.Base->XiEtablissementBase();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeEtablissementBase r;
  t->LireExistant(a.Numero, r);
  AFixer(r);
  t->Modifier(a.Numero, r);
}

void ModifierSocleEntPartenaire(TAppelDeclare& a) {
  const TypeSocleEntPartenaire p = Parametre<TypeSocleEntPartenaire>(a, u"ASocleEntPartenaire");
  // Only the partner inside the export group changes; the destination kind, folder and address
  // keep their stored values, so no destination has to be verified again.
  ModifierPartie(a,
                 [&](TypeEtablissementBase& r) { r.ExportationSocleENT.SocleEntPartenaire = p; });
}

void ModifierCheminExportSocleEnt(TAppelDeclare& a) {
  // Verified before ModifierPartie is entered, so a refused folder raises before the record is
  // read and nothing is half changed.
  const UString c = DossierExportVerifie(Parametre<UString>(a, u"ACheminExportSocleEnt"));
  ModifierPartie(a, [&](TypeEtablissementBase& r) {
    // The destination kind is switched together with the path; setting the path alone could leave
    // the record pointing at another kind of destination. An address stored earlier stays in the
    // record.
    r.ExportationSocleENT.SocleEntDestination = TSED_Chemin;
    r.ExportationSocleENT.CheminExportationSocleEnt = c;
  });
}

void ModifierExportationSocleEnt(TAppelDeclare& a) {
  const TypeExportationSocleEnt e =
      ExportationVerifiee(Parametre<TypeExportationSocleEnt>(a, u"AExportationSocleEnt"));
  // Replaces the whole group, including SocleEntPartenaire. A caller that wants to keep the
  // current partner must send it along with the destinations.
  ModifierPartie(a, [&](TypeEtablissementBase& r) { r.ExportationSocleENT = e; });
}

// Stored as given.
void ModifierMotDePasseSynchroSconet(TAppelDeclare& a) {
  const auto& LMotDePasse = Parametre<TypeMotDePasseChiffre>(a, u"AMotDePasse");
  ModifierPartie(a, [&](TypeEtablissementBase& r) { r.MotDePasseSynchroSconet = LMotDePasse; });
}

// The three in one write.
void ModifierInfosSynchroSconet(TAppelDeclare& a) {
  // A view on the caller's array, with no copy yet. It is valid only during the call, which is
  // enough because ModifierPartie runs the lambda before it returns.
  const std::span<const uint8_t> LCertificat =
      SpanDeTableauOuvert<const uint8_t>(a.Parametre(u"ACertificat"));
  const auto& LMotDePasse = Parametre<TypeMotDePasseChiffre>(a, u"AMotDePasse");
  const auto& LReference = Parametre<UString>(a, u"AReferenceClient");
  ModifierPartie(a, [&](TypeEtablissementBase& r) {
    // Copies the bytes into the record and drops the previous content, so an empty array clears
    // the stored certificate and does not leave it in place.
    r.CertificatSynchroSconetChiffre.assign(LCertificat.begin(), LCertificat.end());
    r.MotDePasseSynchroSconet = LMotDePasse;
    r.ReferenceClient = LReference;
  });
}

TS_RESOURCESTRING(
    RS_EchecPromotion,
    u"Echec de la promotion de l'établissement de destination en établissement principal");
TS_RESOURCESTRING(RS_SourceNonSupprimee,
                  u"Etablissement source non supprimé après transfert de ses informations vers un "
                  u"autre établissement");

// Overrides the single method that cannot be expressed as an operation on one record; the base
// class supplies the rest of the interface. For ranks, dates and deletions it goes back through
// the service, so these take the declared path and not a direct table write.
class TMethodesEtablissementBase : public TObjetInterfacable,
                                   public TNonApplicable_IServiceEtablissementBase {
 public:
  TS_CLASSE(TMethodesEtablissementBase, TObjetInterfacable)
  TS_INTERFACES(IServiceEtablissementBase)
  explicit TMethodesEtablissementBase(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // All or nothing: the national copies, classes and pupils move, the
  // principal rank passes to the destination, the sources go; journalled
  // after the commit (a failing journal entry is ignored).
  void TransfererEtablissementsDansUnEtablissement(uint32_t ADest,
                                                   std::span<const uint32_t> ASources) override {
    {
      TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
      Transferer(ADest, ASources);
      // An exception from Transferer skips this line, so no step of the merge is kept. The block
      // closes before the journal entry is attempted, which puts that entry outside the
      // transaction and keeps its failure from undoing the merge.
      LPortee.Valider();
    }
    try {
      uint32_t n = 0;
      ServiceRequis<IServiceInformationBase>(B)->Creer(IBO_STSFusionDesEtablissements, n);
    } catch (const Exception&) {
      // The merge stands without its journal entry.
    }
  }

 private:
  // Rows of ATable whose AChamp is one of the sources.
  bool DesSources(TXiClientServeur_* ATable, const char16_t* AChamp,
                  std::span<const uint32_t> ASources) const {
    // Answers yes or no and stops at the first source that has a row. With sources 4 and 7 and
    // rows only for 7, the second turn returns true; an empty list gives false.
    for (uint32_t e : ASources)
      if (!ArticlesDontChampVaut(ATable, AChamp, e).empty()) return true;
    return false;
  }

  // Must run inside the caller's transaction, since it validates nothing for the merge itself.
  // Dependent rows move first, the rank next, and the sources are deleted last because their rank
  // and date are still read from them on the way.
  void Transferer(uint32_t ADest, std::span<const uint32_t> ASources) {
    const char16_t* LChamp = u"NumeroEtablissementBase";
    ServiceRequis<IServiceDivisionGEP>(B)->TransfererDEtablissementsVersEtablissement(ADest,
                                                                                      ASources);
    ServiceRequis<IServiceGroupeGEP>(B)->TransfererDEtablissementsVersEtablissement(ADest,
                                                                                    ASources);
    ServiceRequis<IServiceMatiereGEP>(B)->TransfererDEtablissementsVersEtablissement(ADest,
                                                                                     ASources);
    if (DesSources(B->XiProfesseurGEP(), LChamp, ASources))
      ServiceRequis<IServiceProfesseurGEP>(B)->TransfererDEtablissementsVersEtablissement(ADest,
                                                                                          ASources);
    // Unlike the other tables, these rows are deleted and not moved to the destination. The column
    // also has its own name here, so LChamp cannot be used.
    if (DesSources(B->XiServiceGEP(), u"NumeroEtablissement", ASources))
      ServiceRequis<IServiceServiceGEP>(B)->SupprimerAvecEtablissements(ASources);
    ServiceRequis<IServiceClasse>(B)->TransfererDEtablissementsVersEtablissement(ADest, ASources);
    // For pupils the link is the default establishment, held in a differently named column; the
    // service is called only if at least one pupil points to a source.
    if (DesSources(B->XiEleve(), u"NumeroDefautEtablissementBase", ASources))
      ServiceRequis<IServiceEleve>(B)->TransfererDEtablissementsVersEtablissement(ADest, ASources);
    if (DesSources(B->XiEleveGEP(), LChamp, ASources))
      ServiceRequis<IServiceEleveGEP>(B)->TransfererDEtablissementsVersEtablissement(ADest,
                                                                                     ASources);
    TXiEtablissementBase* t = B->XiEtablissementBase();
    IPtr<IServiceEtablissementBase> s = ServiceRequis<IServiceEtablissementBase>(B);
    for (uint32_t e : ASources) {
      // Passes over numbers that no longer exist and sources that are not principal. With
      // destination 9 and sources 4 (secondary) and 7 (principal), 4 is skipped, 7 becomes
      // secondary and 9 principal. If no source is principal, the ranks stay untouched.
      if (!t->ArticleExiste(e) || t->Article(e).Rang != Et_Principal) continue;
      try {
        // The source steps down before the destination steps up, so the exchange itself never
        // makes both principal at once. A failure of either write leaves through the same message
        // and abandons the whole merge.
        s->ModifierRang(e, Et_Secondaire);
        s->ModifierRang(ADest, Et_Principal);
      } catch (const Exception&) {
        throw EEtapeRefusee(Charger(RS_EchecPromotion));
      }
      // A date already set on the destination is kept; a value of zero counts as none. Only the
      // date of the former principal is carried over, because this sits inside its turn of the
      // loop.
      if (!(t->Article(ADest).DateFichiersSconet.Valeur > 0)) {
        try {
          // The date has its own scope: if the write fails, this inner transaction is left without
          // Valider, the exception stops here and the merge continues.
          TPorteeTransaction LDate(B, 0, TypeRepliTransaction::Tables);
          s->ModifierDateFichiersSconet(ADest, t->Article(e).DateFichiersSconet);
          LDate.Valider();
        } catch (const Exception&) {
          // The date is only a convenience.
        }
      }
      // One rank is passed on at most, so the remaining sources need no look.
      break;
    }
    for (uint32_t e : ASources) {
      // Also makes a repeated number harmless: with sources 7 and 7, the first turn deletes 7 and
      // the second finds nothing to delete.
      if (!t->ArticleExiste(e)) continue;
      try {
        // Goes through the service and not the table, so the declared deletion applies. The first
        // refusal ends the merge, rows already moved included, since the exception reaches the
        // caller's transaction.
        s->Supprimer(e);
      } catch (const Exception&) {
        throw EEtapeRefusee(Charger(RS_SourceNonSupprimee));
      }
    }
  }

  TBaseXiSco* B;
};

}  // namespace service_etablissement_base

// Operations listed here are handled by the generic service with their hooks. The transfer appears
// only under Liens, which ties its establishment numbers to their table; its body comes from the
// object MethodesPropres builds.
const TDeclarationService& DeclarationServiceEtablissementBase() {
  using enum TypeOperationDeclaree;
  using namespace service_etablissement_base;
  // The field is named when it cannot be read off the method, as with ModifierEtablissement, which
  // writes NumeroEtablissement.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp = u"") {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  // For operations whose hook does the whole job: since it replaces the generic write, it must
  // store the record itself, as ModifierPartie does.
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Remplacer = std::move(AHook)};
  };
  // Built once, on the first call, and kept until the program ends, so the reference returned
  // stays valid.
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
      .Liens = {{u"TransfererEtablissementsDansUnEtablissement", u"ANumeroEtablissementDest",
                 &EtablissementsBase},
                {u"TransfererEtablissementsDansUnEtablissement", u"ATableauEtablissements.Elements",
                 &EtablissementsBase},
                {u"ModifierEtablissement", u"ANumeroEtablissement", &Etablissements,
                 TypeControleLien::Existant},
                {u"ModifierEnteteParDefaut", u"ANumeroEntete", &Entetes,
                 TypeControleLien::Existant},
                {u"ModifierEnteteParDefautTableau", u"ANumeroEntete", &Entetes,
                 TypeControleLien::Existant}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesEtablissementBase>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEtablissementBase);

}  // namespace tessaron
