// The pupils' appraisals (IServiceAppreciation). A creation of rank 8 keeps
// the evolution its text gives, not the text. The paste and the copy are
// written by hand over the service the base serves, so that each write
// goes through Creer or ModifierIntitule. Main thread only.
#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/queries/life/RequetesEleve.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

namespace service_appreciation {

// The rank whose appraisal holds an evolution mark.
constexpr uint32_t KRangEvolution = 8;

constexpr auto& Appreciations = TableSco<&TBaseXiSco::XiAppreciation>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Services = TableSco<&TBaseXiSco::XiService>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeNotation>;

// Rank 8: the text is the evolution's.
void LireLEvolution(TAppelDeclare& AAppel) {
  TypeAppreciation& a = *static_cast<TypeAppreciation*>(AAppel.Enregistrement);
  if (a.Rang != KRangEvolution) return;
  a.Evolution = static_cast<uint16_t>(EvolutionDeChaine(a.Intitule));
  a.Intitule.clear();
}

void ModifierEvolution(TAppelDeclare& AAppel) {
  TXiAppreciation* t = AAppel.Base->XiAppreciation();
  TypeAppreciation a = t->Article(AAppel.Numero);
  a.Evolution = static_cast<uint16_t>(Parametre<TypeEvolution>(AAppel, u"AEvolution"));
  t->Modifier(AAppel.Numero, a);
}

// The services a paste reads or writes for AService: a service without
// class stands for its children; in record-number order.
std::vector<uint32_t> ServicesDuCollage(TXiService* AServices, uint32_t AService) {
  std::vector<uint32_t> r;
  if (AServices->ArticleExiste(AService) && AServices->EstSansClasse(AService))
    r = AServices->ListerServicesFils(AService);
  else
    r.push_back(AService);
  std::sort(r.begin(), r.end());
  return r;
}

// Whether an appraisal of the pupil in AClasse belongs in the service and
// period, asked once per (pupil, service, period) of a paste.
class TElevesConcernes {
 public:
  explicit TElevesConcernes(TBaseXiSco* ABase) : FBase(ABase) {}

  bool Concerne(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode) {
    if (AClasse != FBase->XiService()->GetNumeroClasse(AService)) return false;
    const auto LCle = std::make_tuple(AEleve, AService, APeriode);
    if (const auto i = FCache.find(LCle); i != FCache.end()) return i->second;
    return FCache[LCle] = EstDansLeService(AEleve, AClasse, AService, APeriode);
  }

 private:
  bool EstDansLeService(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode) {
    TXiPeriodeNotation* p = FBase->XiPeriodeNotation();
    const TDateTime LDebut = p->GetDateDebut(APeriode);
    if (LDebut == 0) return true;
    const TDateTime LFin = p->GetDateFin(APeriode);
    TRequetesEleve* q = FBase->RequetesEleve();
    if (!q->EstEleveDansClasse(AEleve, AClasse, LDebut, LFin, false)) return false;
    TXiService* s = FBase->XiService();
    return s->EstSansGroupe(AService) || q->EstEleveDansGroupe(AEleve, s->GetNumeroGroupe(AService),
                                                               LDebut, LFin, TypeModeGAEV::mgTous);
  }

  TBaseXiSco* FBase;
  std::map<std::tuple<uint32_t, uint32_t, uint32_t>, bool> FCache;
};

class TMethodesAppreciation : public TObjetInterfacable,
                              public TNonApplicable_IServiceAppreciation {
 public:
  TS_CLASSE(TMethodesAppreciation, TObjetInterfacable)
  TS_INTERFACES(IServiceAppreciation)
  explicit TMethodesAppreciation(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(
      uint32_t ASource, uint32_t APeriodeSource, uint32_t ADestination,
      uint32_t APeriodeDestination) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    const std::vector<uint32_t> LDestinations = ServicesDuCollage(FBase->XiService(), ADestination);
    const TypeEnsembleCardinal LSources = AppreciationsSources(ASource, APeriodeSource);
    IPtr<IServiceAppreciation> LService = ServiceRequis<IServiceAppreciation>(FBase);
    TElevesConcernes LConcernes(FBase);
    for (int32_t i = 0; i < LSources.Count(); ++i) {
      const TypeAppreciation a = FBase->XiAppreciation()->Article(LSources[i]);
      for (uint32_t d : LDestinations) CollerDans(*LService, LConcernes, a, d, APeriodeDestination);
    }
    LPortee.Valider();
  }

  void CopieAppreciationsDeServiceVersService(uint32_t ASource, uint32_t ADestination) override {
    TXiAppreciation* t = FBase->XiAppreciation();
    if (!t->AppreciationsDeService(ADestination).empty()) return;
    IPtr<IServiceAppreciation> LService = ServiceRequis<IServiceAppreciation>(FBase);
    for (uint32_t p : FBase->XiPeriodeNotation()->GetNumerosArticles())
      if (t->AppreciationsDePeriodeEtService(p, ASource).Count() > 0)
        LService->CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(ASource, p,
                                                                            ADestination, p);
  }

 private:
  TypeEnsembleCardinal AppreciationsSources(uint32_t ASource, uint32_t APeriode) {
    TypeEnsembleCardinal r;
    for (uint32_t s : ServicesDuCollage(FBase->XiService(), ASource))
      r.Add(FBase->XiAppreciation()->AppreciationsDePeriodeEtService(APeriode, s));
    return r;
  }

  // The source's twin in the destination takes its text; without one, it
  // is made for a pupil the destination concerns. A class closed for the
  // period is left alone.
  void CollerDans(IServiceAppreciation& AService, TElevesConcernes& AConcernes,
                  const TypeAppreciation& ASource, uint32_t ADestination, uint32_t APeriode) {
    const uint32_t LClasse = FBase->XiService()->GetNumeroClasse(ADestination);
    if (FBase->XiRelationPeriodeNotationClasse()->EstAppCloturee(APeriode, LClasse)) return;
    const uint32_t n = FBase->XiAppreciation()->ChercherAppreciation(
        ASource.NumeroEleve, ASource.NumeroClasse, ADestination, APeriode, ASource.Rang);
    if (n != 0) {
      AService.ModifierIntitule(n, ASource.Intitule);
      return;
    }
    if (!AConcernes.Concerne(ASource.NumeroEleve, ASource.NumeroClasse, ADestination, APeriode))
      return;
    uint32_t LCree = 0;
    AService.Creer(ASource.NumeroEleve, ASource.NumeroClasse, ADestination, ASource.Rang, APeriode,
                   ASource.Intitule, LCree);
  }

  TBaseXiSco* FBase;
};

}  // namespace service_appreciation

const TDeclarationService& DeclarationServiceAppreciation() {
  using namespace service_appreciation;
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  const UString KColler = u"CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode";
  const UString KCopie = u"CopieAppreciationsDeServiceVersService";
  static const TDeclarationService d{
      .Nom = u"TServiceAppreciation",
      .Interface = IServiceAppreciation::IID,
      .Table = &Appreciations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ARangAppreciation", u"Rang"}},
                      .Avant = &LireLEvolution},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"ModifierIntitule", .Genre = Modification},
                     {.Methode = u"ModifierEvolution",
                      .Genre = Modification,
                      .Remplacer = &ModifierEvolution},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves, ZeroOuExistant},
                {u"Creer", u"ANumeroClasse", &Classes, Existant},
                {u"Creer", u"ANumeroService", &Services, ZeroOuExistant},
                {u"Creer", u"ANumeroPeriodeNotation", &Periodes, ZeroOuExistant},
                {KColler, u"ANumeroServiceSrce", &Services},
                {KColler, u"ANumeroPeriodeNotationSrce", &Periodes},
                {KColler, u"ANumeroServiceDest", &Services},
                {KColler, u"ANumeroPeriodeNotationDest", &Periodes},
                {KCopie, u"ANumeroServiceSrce", &Services},
                {KCopie, u"ANumeroServiceDest", &Services}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesAppreciation>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAppreciation);

}  // namespace tessaron
