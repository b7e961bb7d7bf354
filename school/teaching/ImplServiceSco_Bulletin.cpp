// The report-card layouts' service (IServiceBulletin). Creations and the
// name (refused on the protected layouts) are plain writes; the letter head
// must be a header. The whole-record change skips the protection, gives the
// caller back its record with the class card's absence flags normalised and
// keeps the configuration's ECTS setting in line: on when a layout shows the
// credits, off once none does. A deletion first gives each class's period
// that used the layout the standard one (the relations' service leaves a
// closed one as it is, which then refuses the deletion as a reference
// would). Publishing the internships is the whole-record change, then a
// link of each internship the layout covers with each of its periods.
#include "database/ServiceBaseXi.h"
#include "database/XiCS.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/life/ServiceSco_RelationStagePeriodeNotation.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/queries/life/RequetesStage.h"

namespace tessaron {

namespace service_bulletin {

constexpr auto& Bulletins = TableSco<&TBaseXiSco::XiBulletin>;
constexpr auto& Entetes = TableSco<&TBaseXiSco::XiEntete>;

// A class card shows the unjustified absences only among the absences it
// shows, and only those when it details them.
void NormaliserAbsences(TypeAffichageAbsencePourBulletinClasse& A) {
  if (!A.AfficherAbsences) A.PreciserAbsencesInjustifiees = false;
  if (!A.PreciserAbsencesInjustifiees) A.AfficherUniquementInjustifiees = false;
}

void NormaliserBulletin(TAppelDeclare& AAppel) {
  NormaliserAbsences(
      static_cast<TypeBulletin*>(AAppel.Enregistrement)->AffichageAbsenceBulletinClasse);
  if (auto* LDuClient = static_cast<TypeBulletin*>(AAppel.Parametre(u"ABulletin")))
    NormaliserAbsences(LDuClient->AffichageAbsenceBulletinClasse);
}

void AccorderGestionECTS(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const auto& r = *static_cast<const TypeBulletin*>(AAppel.Enregistrement);
  const bool LGestion = B->ParametresConfiguration()->GetGestionECTS();
  if (r.AfficherECTS && !LGestion)
    ServiceRequis<IServiceParametresConfiguration>(B)->ModifierGestionECTS(true);
  else if (!r.AfficherECTS && LGestion && B->XiBulletin()->AucunBulletinAvecECTS())
    ServiceRequis<IServiceParametresConfiguration>(B)->ModifierGestionECTS(false);
}

// The internships of the pupils the layout covers in each grading period
// of its classes get a link with that period; their other links stay.
void PublierLesStages(TAppelDeclare& AAppel) {
  AccorderGestionECTS(AAppel);
  TBaseXiSco* B = AAppel.Base;
  std::vector<uint32_t> LPeriodes;
  TXiRelationPeriodeNotationClasse* t = B->XiRelationPeriodeNotationClasse();
  for (uint32_t r : t->ListerRelationsDuBulletin(AAppel.Numero)) {
    const uint32_t p = t->Article(r).NumeroPeriodeNotation;
    if (LPeriodes.empty() || LPeriodes.back() != p) LPeriodes.push_back(p);
  }
  for (uint32_t p : LPeriodes) {
    std::vector<uint32_t> LStages;
    for (uint32_t s : B->RequetesStage()->StagesDeBulletin(AAppel.Numero, p)) LStages.push_back(s);
    if (LStages.empty()) continue;
    ServiceRequis<IServiceRelationStagePeriodeNotation>(B)->CreerTableau(
        LStages, std::vector<uint32_t>{p}, false, OOT_ContinuerSiErreur);
  }
}

// The classes' periods that used the layout take the standard one; one
// that keeps it refuses the deletion.
void DonnerLeBulletinStandard(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const std::vector<uint32_t> LRelations =
      B->XiRelationPeriodeNotationClasse()->ListerRelationsDuBulletin(AAppel.Numero);
  if (LRelations.empty()) return;
  IPtr<IServiceRelationPeriodeNotationClasse> s =
      ServiceRequis<IServiceRelationPeriodeNotationClasse>(B);
  const uint32_t LStandard = B->XiBulletin()->NumeroBulletinStandard();
  for (uint32_t r : LRelations) s->ModifierBulletin(r, LStandard);
  // The relations' table declares no reference to the layouts: a period
  // left with the layout (closed) would name a deleted one.
  if (!B->XiRelationPeriodeNotationClasse()->ListerRelationsDuBulletin(AAppel.Numero).empty())
    throw EExceptionReferencementArticleSurSuppression(B->XiBulletin(), AAppel.Numero);
}

}  // namespace service_bulletin

const TDeclarationService& DeclarationServiceBulletin() {
  using namespace service_bulletin;
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  static const TDeclarationService d{
      .Nom = u"TServiceBulletin",
      .Interface = IServiceBulletin::IID,
      .Table = &Bulletins,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"Modifier",
            .Genre = ModificationSurModele,
            .ControlerParDefaut = false,
            .Avant = &NormaliserBulletin,
            .Apres = &AccorderGestionECTS},
           {.Methode = u"ModifierNom", .Genre = Modification},
           {.Methode = u"ModifierPublicationStage",
            .Genre = ModificationSurModele,
            .ControlerParDefaut = false,
            .Avant = &NormaliserBulletin,
            .Apres = &PublierLesStages},
           {.Methode = u"ModifierNumeroEntete", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DonnerLeBulletinStandard},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &DonnerLeBulletinStandard}},
      .Liens = {{.Methode = u"ModifierNumeroEntete",
                 .Parametre = u"ANumeroEntete",
                 .Table = &Entetes,
                 .Controle = Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceBulletin);

}  // namespace tessaron
