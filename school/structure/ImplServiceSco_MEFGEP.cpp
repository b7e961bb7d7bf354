// The national MEF service of a base (IServiceMEFGEP), called by the
// clients, by the national import and by the MEFStat4 service when a code
// goes. Its setters check existence alone; the MEFStat4 given is 0 or an
// existing one, in a direct call too. A deletion detaches the MEF that
// come from the national MEF and clears it from the national pupils'
// current-year, then previous-year, information, then deletes its division
// and national subject relations; a service of those is needed only when
// something names it. Rights are checked at dispatch. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/structure/ServiceSco_MEF.h"
#include "school/interfaces/structure/ServiceSco_MEFGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationDivisionMEFGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEFGEP.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_MEFStat4GEP.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"

namespace tessaron {

namespace service_mefgep {

constexpr auto A = OOT_AnnulerSiErreur;

void LibererMEFGEP(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t M = AAppel.Numero;
  if (auto l = ArticlesDontChampVaut(B->XiMEF(), u"NumeroMEFGEP", M); !l.empty())
    ServiceRequis<IServiceMEF>(B)->ModifierMEFGEPTableau(l, 0, A);
  // A pupil naming it in both years is written twice, the second time from
  // the first write.
  TXiEleveGEP* e = B->XiEleveGEP();
  for (uint32_t n : ArticlesDontChampVaut(e, u"InfoAnneeEnCours.NumeroMEFGEP", M)) {
    TypeEleveGEP r = e->Article(n);
    r.InfoAnneeEnCours.NumeroMEFGEP = 0;
    ServiceRequis<IServiceEleveGEPDirect>(B)->ModifierSurModele(n, r);
  }
  for (uint32_t n : ArticlesDontChampVaut(e, u"InfoAnneePrecedente.NumeroMEFGEP", M)) {
    TypeEleveGEP r = e->Article(n);
    r.InfoAnneePrecedente.NumeroMEFGEP = 0;
    ServiceRequis<IServiceEleveGEPDirect>(B)->ModifierSurModele(n, r);
  }
  if (auto l = ArticlesDontChampVaut(B->XiRelationDivisionMEFGEP(), u"NumeroMEF", M); !l.empty())
    ServiceRequis<IServiceRelationDivisionMEFGEP>(B)->SupprimerTableau(l, A);
  if (auto l = ArticlesDontChampVaut(B->XiRelationMatiereMEFGEP(), u"NumeroMEFGEP", M); !l.empty())
    ServiceRequis<IServiceRelationMatiereMEFGEP>(B)->SupprimerTableau(l, A);
}

constexpr auto& MEFGEPs = TableSco<&TBaseXiSco::XiMEFGEP>;
constexpr auto& MEFStat4s = TableSco<&TBaseXiSco::XiMEFStat4GEP>;

}  // namespace service_mefgep

const TDeclarationService& DeclarationServiceMEFGEP() {
  using enum TypeOperationDeclaree;
  using namespace service_mefgep;
  auto Setter = [](const char16_t* AMethode, bool ATableau = false, const char16_t* AChamp = u"") {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = ATableau,
                              .ControlerParDefaut = false};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceMEFGEP",
      .Interface = IServiceMEFGEP::IID,
      .Table = &MEFGEPs,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     Setter(u"ModifierMatricule"),
                     Setter(u"ModifierLibelle"),
                     Setter(u"ModifierLibelleLong"),
                     Setter(u"ModifierEffectif"),
                     Setter(u"ModifierMEFStat4", false, u"NumeroMEFStat4"),
                     Setter(u"ModifierMEFStat4Tableau", true, u"NumeroMEFStat4"),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererMEFGEP},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererMEFGEP}},
      // A number that names no MEFStat4 would leave a dangling reference.
      .Liens = {{u"ModifierMEFStat4", u"ANumeroMEFStat4", &MEFStat4s,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierMEFStat4Tableau", u"ANumeroMEFStat4", &MEFStat4s,
                 TypeControleLien::ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMEFGEP);

}  // namespace tessaron
