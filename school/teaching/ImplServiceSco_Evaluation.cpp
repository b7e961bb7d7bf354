// The competence evaluations (IServiceEvaluation): a creation for an author
// gives the record a GUID no other evaluation holds; the plain change of
// the validation date forgets the origin, antedating keeps the date from
// before the first antedating; only a staff member's evaluation carries a
// language service, only a group's changes group; an evaluation newly
// acquired by default has its entries post-processed; the deletion takes
// its links to items through the entries' service; the array changes of
// group and antedating, whose reply has no slot for a failure, write the
// elements that failed under a continuing policy to the exception journal.
// Rights: Base.Modifier. Main thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurDeclare.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationSousItem.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "service/base/ResultatBaseSco.h"

namespace tessaron {

namespace service_evaluation {

constexpr auto& Evaluations = TableSco<&TBaseXiSco::XiEvaluation>;
constexpr auto& ServicesEvaluation = TableSco<&TBaseXiSco::XiService>;
constexpr auto& MatieresEvaluation = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& GroupesEvaluation = TableSco<&TBaseXiSco::XiGroupe>;

// A creation for an author: a teacher's or staff member's connection is
// its own author whatever it names (an administrator may name one), and
// the GUID is one no other evaluation holds.
void PreparerCreation(TAppelDeclare& AAppel) {
  ImposerAuteurDuModele<TypeEvaluation>(AAppel);
  AAppel.Base->XiEvaluation()->RendreGUIDUnique(
      0, *static_cast<TypeEvaluation*>(AAppel.Enregistrement));
}

void OublierOrigine(TAppelDeclare& AAppel) {
  static_cast<TypeEvaluation*>(AAppel.Enregistrement)->DateOrigine = 0;
}

// The origin is the validation date before the first antedating.
void Antidater(TAppelDeclare& AAppel) {
  TXiEvaluation* t = AAppel.Base->XiEvaluation();
  TypeEvaluation r;
  t->LireExistant(AAppel.Numero, r);
  if (r.DateOrigine == 0) r.DateOrigine = r.DateValidation;
  r.DateValidation = Parametre<TDateTime>(AAppel, u"ADate");
  t->Modifier(AAppel.Numero, r);
}

void ModifierAcquiseParDefaut(TAppelDeclare& AAppel) {
  TXiEvaluation* t = AAppel.Base->XiEvaluation();
  TypeEvaluation r;
  t->LireExistant(AAppel.Numero, r);
  const bool LAvant = r.AcquiseParDefaut;
  r.AcquiseParDefaut = Parametre<bool>(AAppel, u"AAcquiseParDefaut");
  t->Modifier(AAppel.Numero, r);
  if (r.AcquiseParDefaut && !LAvant)
    ServiceRequis<IServiceRelationEvaluationSousItem>(AAppel.Base)
        ->PostTraitementSurAcquisParDefaut(tGE_Evaluation, AAppel.Numero, 0);
}

// Only a staff member's evaluation; any other is left as it is.
void ModifierServiceLVE(TAppelDeclare& AAppel) {
  TXiEvaluation* t = AAppel.Base->XiEvaluation();
  TypeEvaluation r;
  t->LireExistant(AAppel.Numero, r);
  if (r.GenreIndividu != GIA_Personnel) return;
  r.NumeroService = Parametre<uint32_t>(AAppel, u"ANumeroServiceLVE");
  t->Modifier(AAppel.Numero, r);
}

void ModifierGroupe(TAppelDeclare& AAppel) {
  TXiEvaluation* t = AAppel.Base->XiEvaluation();
  TypeEvaluation r;
  t->LireExistant(AAppel.Numero, r);
  if (r.GenreRessource != TypeGenreRessource::Groupe) throw TExceptionMauvaisGenreDeRessource();
  const uint32_t g = Parametre<uint32_t>(AAppel, u"ANumeroGroupe");
  if (g == r.NumeroRessource) return;
  r.NumeroRessource = g;
  t->Modifier(AAppel.Numero, r);
}

void SupprimerLiens(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  if (const auto l = B->XiRelationEvaluationSousItem()->ListerRelationsDeLEvaluation(tGE_Evaluation,
                                                                                     AAppel.Numero);
      !l.empty())
    ServiceRequis<IServiceRelationEvaluationSousItem>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

}  // namespace service_evaluation

const TDeclarationService& DeclarationServiceEvaluation() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_evaluation;
  static const TDeclarationService d{
      .Nom = u"TServiceEvaluation",
      .Interface = IServiceEvaluation::IID,
      .Table = &Evaluations,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"CreerDeProfesseur", .Genre = Creation, .Avant = &PreparerCreation},
           {.Methode = u"CreerDePersonnel", .Genre = Creation, .Avant = &PreparerCreation},
           {.Methode = u"ModifierLibelle", .Genre = Modification},
           {.Methode = u"ModifierDescriptif", .Genre = Modification},
           {.Methode = u"ModifierDateValidation", .Genre = Modification, .Avant = &OublierOrigine},
           {.Methode = u"ModifierAcquiseParDefaut",
            .Genre = Modification,
            .Remplacer = &ModifierAcquiseParDefaut},
           {.Methode = u"ModifierServiceLVE",
            .Genre = Modification,
            .Remplacer = &ModifierServiceLVE},
           {.Methode = u"ModifierDatePublication", .Genre = Modification},
           {.Methode = u"ModifierPrive", .Genre = Modification},
           {.Methode = u"ModifierGroupe", .Genre = Modification, .Remplacer = &ModifierGroupe},
           {.Methode = u"ModifierGroupeTableau",
            .Genre = Modification,
            .Tableau = true,
            .SansResultat = true,
            .JournaliserEchecs = true,
            .Remplacer = &ModifierGroupe},
           {.Methode = u"Antidater", .Genre = Modification, .Remplacer = &Antidater},
           {.Methode = u"AntidaterTableau",
            .Genre = Modification,
            .Tableau = true,
            .SansResultat = true,
            .JournaliserEchecs = true,
            .GarderPrecedents = true,
            .Remplacer = &Antidater},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerLiens},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &SupprimerLiens},
           {.Methode = u"ModifierService", .Genre = Modification, .Champ = u"NumeroService"}},
      .Liens = {{.Methode = u"CreerDeProfesseur",
                 .Parametre = u"ANumeroService",
                 .Table = &ServicesEvaluation,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierService",
                 .Parametre = u"ANumeroService",
                 .Table = &ServicesEvaluation,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierServiceLVE",
                 .Parametre = u"ANumeroServiceLVE",
                 .Table = &ServicesEvaluation,
                 .Controle = ZeroOuExistant},
                {.Methode = u"CreerDePersonnel",
                 .Parametre = u"ANumeroMatiere",
                 .Table = &MatieresEvaluation},
                {.Methode = u"ModifierGroupe",
                 .Parametre = u"ANumeroGroupe",
                 .Table = &GroupesEvaluation,
                 .Controle = Existant},
                {.Methode = u"ModifierGroupeTableau",
                 .Parametre = u"ANumeroGroupe",
                 .Table = &GroupesEvaluation,
                 .Controle = Existant}},
      .LiensGenre = {{.Methode = u"CreerDeProfesseur",
                      .Parametre = u"ANumeroIndividu",
                      .ParametreGenre = u"AGenreIndividu",
                      .TypeGenre = &InfoType<TypeGenreIndividuAuteur>},
                     {.Methode = u"CreerDePersonnel",
                      .Parametre = u"ANumeroIndividu",
                      .ParametreGenre = u"AGenreIndividu",
                      .TypeGenre = &InfoType<TypeGenreIndividuAuteur>},
                     {.Methode = u"CreerDePersonnel",
                      .Parametre = u"ANumeroRessource",
                      .ParametreGenre = u"AGenreRessource",
                      .TypeGenre = &InfoType<TypeGenreRessource>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEvaluation);

}  // namespace tessaron
