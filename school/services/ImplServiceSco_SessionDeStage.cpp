// The internship sessions' service of a base (IServiceSessionDeStage). A
// session's periods are replaced whole (a reversed one refused first); its
// internships keep theirs until they move into it again. A deletion takes
// the session's periods and resource relations, and hands its internships
// to the internships' service: one with a past session only loses this one,
// any other goes with all that hangs on it. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/interfaces/life/ServiceSco_SessionDeStage.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/model/life/TablesScoStages.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

namespace service_session_de_stage {

constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionDeStage>;
constexpr auto& Types = TableSco<&TBaseXiSco::XiTypeDeStage>;

void SupprimerPeriodes(TBaseXiSco* B, uint32_t ASession) {
  TXiDatesSession* t = B->XiDatesSession();
  for (uint32_t n : t->ListerParSession(ASession)) t->Supprimer(n);
}

void ModifierDates(TAppelDeclare& a) {
  const auto& LDates = Parametre<TIntervalDatetimeDynArray>(a, u"ADates");
  for (const TypeIntervalDateTime& i : LDates)
    if (ComparerParJour(i.DateDebut, i.DateFin) > 0)
      throw Exception(u"Le début d'une période de stage est après sa fin");
  SupprimerPeriodes(a.Base, a.Numero);
  TXiDatesSession* t = a.Base->XiDatesSession();
  for (const TypeIntervalDateTime& i : LDates) {
    TypeDatesSession p;
    t->ValeursParDefaut(p);
    p.NumeroSession = a.Numero;
    p.DateDebut = i.DateDebut;
    p.DateFin = i.DateFin;
    t->CreerArticle(p);
  }
}

void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  SupprimerPeriodes(B, a.Numero);
  if (auto l = B->XiStage()->ListerParSessionDeStage(a.Numero); !l.empty())
    ServiceRequis<IServiceStage>(B)->EnleverSessionDeTableauStages(l, OOT_AnnulerSiErreur);
  if (auto l = B->XiRelationSessionDeStageRessource()->ListerParSession(a.Numero); !l.empty())
    ServiceRequis<IServiceRelationSessionDeStageRessource>(B)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
}

}  // namespace service_session_de_stage

const TDeclarationService& DeclarationServiceSessionDeStage() {
  using enum TypeOperationDeclaree;
  using namespace service_session_de_stage;
  static const TDeclarationService d{
      .Nom = u"TServiceSessionDeStage",
      .Interface = IServiceSessionDeStage::IID,
      .Table = &Sessions,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierLibelle", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierTypeDeStage",
            .Genre = Modification,
            .Champ = u"NumeroTypeDeStage"},
           {.Methode = u"ModifierDates", .Genre = Modification, .Remplacer = &ModifierDates},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &AvantSuppression},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .GarderPrecedents = true,
            .ControlerParDefaut = false,
            .Avant = &AvantSuppression}},
      .Liens = {{u"ModifierTypeDeStage", u"ANumeroTypeDeStage", &Types},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"ASessionDeStage",
                 .Table = &Sessions,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSessionDeStage);

}  // namespace tessaron
