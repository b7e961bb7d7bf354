// The MEF service of a base (IServiceMEF), called by the clients, by the
// levels and national-MEF services when those go, and by the national
// import. Its setters check existence alone (a MEF has no default
// article); the level and the national MEF given are 0 or existing ones,
// in a direct call too. A change of level rebuilds the PRV structures of
// the MEF's active subject relations; a change of head count carries the
// new one to the subject relations that still had the old; a deletion
// clears the MEF from the pupils' current and previous schooling and
// deletes its class, subject and forecast class relations. A service of
// those is needed only when something names the MEF, else "Service non
// recensé" undoes the operation. Rights are checked at dispatch. Main
// thread only.
#include <algorithm>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_RelationClassePrevMEF.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureMatiereMEF.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/structure/ServiceSco_MEF.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"

namespace tessaron {

namespace service_mef {

constexpr auto A = OOT_AnnulerSiErreur;

// After the level is written: each active subject relation of the MEF that
// is no mother of others loses its PRV structures and gets those of its
// durations again.
void ReconstruireStructures(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TXiRelationMatiereMEF* t = B->XiRelationMatiereMEF();
  for (uint32_t r : ArticlesDontChampVaut(t, u"NumeroMEF", AAppel.Numero)) {
    if (t->Article(r).Desactivee || !ArticlesDontChampVaut(t, u"NumeroRelationMere", r).empty())
      continue;
    const std::vector<uint32_t> LLiens =
        ArticlesDontChampVaut(B->XiRelationStructureMatiereMEF(), u"NumeroRelationMatiereMEF", r);
    if (!LLiens.empty())
      ServiceRequis<IServiceRelationStructureMatiereMEF>(B)->DetacherStructuresTableau(LLiens, A);
    TypeGenresDureePrev LGenres;
    LGenres.Inclure(gdpClasse);
    LGenres.Inclure(gdpDedoublee);
    LGenres.Inclure(gdpReduite);
    ServiceRequis<IServiceRelationMatiereMEF>(B)->CreerSiNecessaireStructurePRVPourDureesDuGenre(
        r, LGenres);
  }
}

// Before the head count is written (the table still holds the old one):
// the subject relations that had the old one get the new; those given a
// count of their own keep it.
void ReporterEffectif(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t LAncien = B->XiMEF()->Article(AAppel.Numero).EffectifMEF;
  const uint32_t LNouveau = static_cast<const TypeMEF*>(AAppel.Enregistrement)->EffectifMEF;
  if (LAncien == LNouveau) return;
  TXiRelationMatiereMEF* t = B->XiRelationMatiereMEF();
  std::vector<uint32_t> l = ArticlesDontChampVaut(t, u"NumeroMEF", AAppel.Numero);
  std::erase_if(l, [&](uint32_t r) { return t->Article(r).Effectif != LAncien; });
  if (!l.empty())
    ServiceRequis<IServiceRelationMatiereMEF>(B)->ModifierEffectifTableau(l, LNouveau, A);
}

// Before a deletion: the pupils lose the MEF, its relations go.
void LibererMEF(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t M = AAppel.Numero;
  if (auto l = ArticlesDontChampVaut(B->XiEleve(), u"ScolariteActive.NumeroMEF", M); !l.empty())
    ServiceRequis<IServiceEleve>(B)->ModifierMEFScolariteActiveTableau(l, 0, A);
  if (auto l = ArticlesDontChampVaut(B->XiEleve(), u"ScolaritePrecedente.NumeroMEF", M); !l.empty())
    ServiceRequis<IServiceEleve>(B)->ModifierMEFScolaritePrecedenteTableau(l, 0, A);
  if (auto l = ArticlesDontChampVaut(B->XiRelationClasseMEF(), u"NumeroMEF", M); !l.empty())
    ServiceRequis<IServiceRelationClasseMEF>(B)->SupprimerTableau(l, A);
  if (auto l = ArticlesDontChampVaut(B->XiRelationMatiereMEF(), u"NumeroMEF", M); !l.empty())
    ServiceRequis<IServiceRelationMatiereMEF>(B)->SupprimerTableau(l, A);
  if (auto l = ArticlesDontChampVaut(B->XiRelationClassePrevMEF(), u"NumeroMEF", M); !l.empty())
    ServiceRequis<IServiceRelationClassePrevMEF>(B)->SupprimerTableau(l, A);
}

constexpr auto& MEFs = TableSco<&TBaseXiSco::XiMEF>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& MEFGEPs = TableSco<&TBaseXiSco::XiMEFGEP>;

}  // namespace service_mef

const TDeclarationService& DeclarationServiceMEF() {
  using enum TypeOperationDeclaree;
  using namespace service_mef;
  auto Setter = [](const char16_t* AMethode, bool ATableau = false, THookDeclare AAvant = {},
                   THookDeclare AApres = {}, const char16_t* AChamp = u"") {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = ATableau,
                              .ControlerParDefaut = false,
                              .Avant = std::move(AAvant),
                              .Apres = std::move(AApres)};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceMEF",
      .Interface = IServiceMEF::IID,
      .Table = &MEFs,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     Setter(u"ModifierLibelle"),
                     Setter(u"ModifierLibelleLong"),
                     Setter(u"ModifierNiveau", false, {}, &ReconstruireStructures, u"NumeroNiveau"),
                     Setter(u"ModifierNiveauTableau", true, {}, &ReconstruireStructures,
                            u"NumeroNiveau"),
                     Setter(u"ModifierMEFGEP", false, {}, {}, u"NumeroMEFGEP"),
                     Setter(u"ModifierMEFGEPTableau", true, {}, {}, u"NumeroMEFGEP"),
                     Setter(u"ModifierEffectifParClasse"),
                     Setter(u"ModifierEffectifParClasseTableau", true),
                     Setter(u"ModifierEffectifMEF", false, &ReporterEffectif),
                     Setter(u"ModifierEffectifMEFTableau", true, &ReporterEffectif),
                     Setter(u"ModifierCode"),
                     Setter(u"ModifierCode2"),
                     Setter(u"ModifierMatricule"),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererMEF},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererMEF}},
      .Liens = {{u"ModifierNiveau", u"ANumeroNiveau", &Niveaux, TypeControleLien::ZeroOuExistant},
                {u"ModifierNiveauTableau", u"ANumeroNiveau", &Niveaux,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierMEFGEP", u"ANumeroMEFGEP", &MEFGEPs, TypeControleLien::ZeroOuExistant},
                {u"ModifierMEFGEPTableau", u"ANumeroMEFGEP", &MEFGEPs,
                 TypeControleLien::ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMEF);

}  // namespace tessaron
