// The transfer steps of the national staff data: disciplines, subjects,
// modalities, teachers, MEF, division MEF and main teachers, each from the
// establishment's staging records through the base's services.
#include <algorithm>
#include <cmath>
#include <exception>
#include <span>
#include <string>
#include <utility>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/exchange/TraitementImport.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/people/ServiceSco_RelationProfMatiere.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Discipline.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_MEF.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_MatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_ModaliteGEP.h"
#include "school/interfaces/structure/ServiceSco_ProfesseurGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/interfaces/structure/ServiceSco_RelationCoursServiceGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurProfesseurGEP.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"

namespace tessaron {

// Turns the establishment's staging records, whose types end in GEP, into the base's own
// disciplines, subjects, teachers, MEF, classes, groups, courses and grading services. The links
// between staging and base records are the state the steps share: one step writes them, a later
// one looks them up, and a missing link reads as 0. This fixes the order of calls: disciplines
// before subjects, subjects before teachers and MEF, classes and MEF before division MEF, classes
// and teachers before main teachers, and all the records a course or grading service names before
// those. The steps report progress through DebuterEtape and AvancerProgression.
TS_RESOURCESTRING(RS_ImportStsEtapeDisciplines, u"Disicplines");
TS_RESOURCESTRING(RS_ImportStsEtapeMatieres, u"Matieres");
TS_RESOURCESTRING(RS_ImportStsEtapeModalites, u"Modalites");
// The texts named Erreur are handed to EnveloppeEtapeSts and become the heading of the exception a
// failed step throws; the ones named Etape are the titles given to DebuterEtape.
TS_RESOURCESTRING(RS_ImportStsErreurDisciplines, u"Erreur au transfert des disciplines");
TS_RESOURCESTRING(RS_ImportStsErreurMatieres, u"Erreur au transfert des matières");
TS_RESOURCESTRING(RS_ImportStsErreurModalites, u"Erreur au transfert des modalités");
TS_RESOURCESTRING(RS_ImportStsEtapeProfesseurs, u"Professeurs");
TS_RESOURCESTRING(RS_ImportStsEtapeClasses, u"Classes");
TS_RESOURCESTRING(RS_ImportStsEtapeGroupes, u"Groupes");
TS_RESOURCESTRING(RS_ImportStsEtapeCours, u"Cours");
TS_RESOURCESTRING(RS_ImportStsErreurDivisions, u"Erreur au transfert des divisions");
TS_RESOURCESTRING(RS_ImportStsErreurGroupes, u"Erreur au transfert des groupes");
TS_RESOURCESTRING(RS_ImportStsEtapeMEF, u"MEF");
TS_RESOURCESTRING(RS_ImportStsEtapeMEFClasses, u"MEF des classes");
TS_RESOURCESTRING(RS_ImportStsErreurProfesseurs, u"Erreur au transfert des professeurs");
TS_RESOURCESTRING(RS_ImportStsErreurMEF, u"Erreur au transfert des MEF");
TS_RESOURCESTRING(RS_ImportStsErreurMEFDivisions, u"Erreur au transfert des MEF des divisions");
TS_RESOURCESTRING(RS_ImportStsEtapeServicesNotation, u"Services de notation");
TS_RESOURCESTRING(RS_ImportStsErreurServicesNotation,
                  u"Erreur au transfert des services de notation");
// The %s receives the staging teacher's individual number. The 11 written in the text repeats the
// limit tested in CreerProfesseurGEP, so the two have to change together.
TS_RESOURCESTRING(RS_ImportStsHomonymesEpuises,
                  u"Aucun nom libre pour l'homonyme de l'individu %s après 11 suffixes");

namespace traitement_import_sts {

// Runs the body of one step and rethrows a std::exception as the transfer's own exception type,
// with the step's message first and the original message as detail. An exception that doesn't
// derive from std::exception passes through unchanged. Nothing is undone here: what the body wrote
// before it threw is left to the caller.
template <class F>
void EnveloppeEtapeSts(const TChaineRessource& AMessage, F&& AEtape) {
  try {
    AEtape();
  } catch (const std::exception& e) {
    throw EErreurTraitementTransfertTableXiSco(Charger(AMessage), MessageDe(e));
  }
}

// The teacher's disciplines with their apports, in the order they came.
using TypeApportsDisciplinesSts = std::vector<std::pair<uint32_t, TypeDuree>>;

// Finds the discipline's entry by a linear search or appends one with a default duration, and
// tells through ANouvelle which of the two happened. The reference points into the vector, so it
// holds only until the next call that appends: use it at once and don't keep it.
TypeDuree& ApportDeDisciplineSts(TypeApportsDisciplinesSts& AApports, uint32_t ADiscipline,
                                 bool& ANouvelle) {
  for (auto& [d, a] : AApports)
    if (d == ADiscipline) {
      ANouvelle = false;
      return a;
    }
  ANouvelle = true;
  return AApports.emplace_back(ADiscipline, TypeDuree{}).second;
}

// Reads a copy of the record, lets the callback change it, then writes the whole record back under
// the same number. It goes straight to the table and not through a service, so it suits simple
// flags such as EstExtrait.
template <class TTable, class F>
void ChangerArticleSts(TTable* ATable, uint32_t ANumero, F&& AChanger) {
  auto r = ATable->Article(ANumero);
  AChanger(r);
  ATable->Modifier(ANumero, r);
}

}  // namespace traitement_import_sts

// A staging duration counts half places, hence the division by 2.0. The half is kept as a double
// and only the final product is truncated: with a place of 55 minutes and a duration of 3, the
// factor is 27.5, the product 82.5 and the result 82. Halving in integers would give 81.
int32_t MinutesDeDureeServiceGEP(TypeDuree ADureePlace, uint32_t ADureeService) {
  const double LFacteur = TypeDuree::EnUnitesArrondies(ADureePlace, 1440) / 2.0;
  return static_cast<int32_t>(std::trunc(ADureeService * LFacteur));
}

using namespace traitement_import_sts;

// The staging disciplines some staging teacher has: linked to the namesake,
// else created.
void TTraitementImportStsSiecleBaseXiSco::TransfererDisciplines() {
  EnveloppeEtapeSts(RS_ImportStsErreurDisciplines, [&] {
    TXiDisciplineGEP* DG = FBaseXiSco->XiDisciplineGEP();
    TXiRelationProfesseurGEPDisciplineGEP* R = FBaseXiSco->XiRelationProfesseurGEPDisciplineGEP();
    IPtr<IServiceDiscipline> s = ServiceRequis<IServiceDiscipline>(FBaseXiSco);
    // The numbers are copied out first, which gives the progress bar its total and keeps the
    // service calls below from running inside an iteration of the table.
    std::vector<uint32_t> LDisciplines;
    for (uint32_t g : *DG) LDisciplines.push_back(g);
    DebuterEtape(RS_ImportStsEtapeDisciplines, static_cast<uint32_t>(LDisciplines.size()));
    for (uint32_t g : LDisciplines) {
      // Progress advances before the tests, so that disciplines skipped by a continue still count
      // and the bar reaches its total.
      AvancerProgression();
      if (R->ListerParDiscipline(g).empty()) continue;
      const TypeDisciplineGEP n = DG->Article(g);
      // The match is on the name alone. An existing discipline only has its staging link changed
      // and keeps its own label, whereas a new one takes both name and label from the staging
      // record.
      if (const uint32_t d = FBaseXiSco->XiDiscipline()->ChercherParNom(n.Nom); d != 0) {
        s->ModifierDisciplineGEP(d, g);
        continue;
      }
      TypeDiscipline r;
      FBaseXiSco->XiDiscipline()->ValeursParDefaut(r);
      r.Nom = n.Nom;
      r.Libelle = n.Libelle;
      r.NumeroDisciplineGEP = g;
      uint32_t LCree = 0;
      s->CreerSurModele(r, LCree);
    }
  });
}

// Passes false for ASiAbsente, so subjects that exist already also have their link renewed. It has
// to follow the disciplines, because a new subject's discipline is found through the discipline
// links.
void TTraitementImportStsSiecleBaseXiSco::TransfererMatieres() {
  EnveloppeEtapeSts(RS_ImportStsErreurMatieres, [&] {
    const TCardinalDynArray L =
        FBaseXiSco->XiMatiereGEP()->ListerParEtablissementBase(FNumeroEtablissementBase);
    DebuterEtape(RS_ImportStsEtapeMatieres, static_cast<uint32_t>(L.size()));
    for (uint32_t g : L) {
      TransfererMatiereGEP(g, false);
      AvancerProgression();
    }
  });
}

// Looks for the base subject in two ways, first through an existing link, then by label and code,
// and creates it if both fail. With ASiAbsente true, a subject found either way ends the call at
// once: its link isn't renewed and the staging subject isn't marked as processed.
void TTraitementImportStsSiecleBaseXiSco::TransfererMatiereGEP(uint32_t AMatiereGEP,
                                                               bool ASiAbsente) {
  TXiMatiere* M = FBaseXiSco->XiMatiere();
  TXiRelationMatiereMatiereGEP* R = FBaseXiSco->XiRelationMatiereMatiereGEP();
  const TypeMatiereGEP g = FBaseXiSco->XiMatiereGEP()->Article(AMatiereGEP);
  TypeMatiere r;
  M->ValeursParDefaut(r);
  r.Code = g.Code;
  // The short label wins, and the long one stands in when it is empty. This choice also feeds the
  // search by label and code below, so both uses see the same text.
  r.Libelle = g.Libelle.empty() ? g.LibelleLong : g.Libelle;
  uint32_t LMatiere = 0;
  // The loop is left after its first turn: where a staging subject has several links, the first
  // one listed decides.
  for (uint32_t rel : R->ListerParMatiereGEP(AMatiereGEP)) {
    LMatiere = R->Article(rel).NumeroMatiere;
    break;
  }
  if (LMatiere == 0) LMatiere = M->ChercherParLibelleEtCode(r.Libelle, r.Code);
  if (LMatiere != 0 && ASiAbsente) return;
  IPtr<IServiceRelationMatiereMatiereGEP> sr =
      ServiceRequis<IServiceRelationMatiereMatiereGEP>(FBaseXiSco);
  if (LMatiere == 0) {
    // The discipline is worked out only for a subject about to be created; one that exists keeps
    // the discipline it has.
    r.NumeroDiscipline = DisciplineDeMatiereGEP(AMatiereGEP);
    r.EstExtraite = true;
    ServiceRequis<IServiceMatiere>(FBaseXiSco)->CreerSurModele(r, true, LMatiere);
    Cree(M, LMatiere);
  }
  // The subject's present link within this establishment is removed before the new one is written.
  // A repeated transfer therefore replaces the link, with the current code and matricule, and
  // doesn't add a second one beside it.
  if (const uint32_t rel = R->GetRelationDansEtablissement(LMatiere, FNumeroEtablissementBase);
      rel != 0)
    sr->Supprimer(rel);
  uint32_t LCree = 0;
  sr->Creer(LMatiere, AMatiereGEP, g.Code, g.Matricule, LCree);
  ServiceRequis<IServiceMatiereGEP>(FBaseXiSco)->ModifierTraite(AMatiereGEP, true);
}

// Deduces a subject's discipline from the staging services that teach it in this establishment,
// and answers only when there is no doubt. Services with disciplines 5, 0 and 5 give 5, since 0 is
// ignored; 5 and 7 give 0. The staging discipline must then match exactly one base discipline,
// otherwise the result is 0 too.
uint32_t TTraitementImportStsSiecleBaseXiSco::DisciplineDeMatiereGEP(uint32_t AMatiereGEP) {
  TXiServiceGEP* S = FBaseXiSco->XiServiceGEP();
  uint32_t LDisciplineGEP = 0;
  for (uint32_t n : S->ListerParMatiere(AMatiereGEP)) {
    const TypeServiceGEP s = S->Article(n);
    if (s.NumeroEtablissement != FNumeroEtablissementBase || s.NumeroDiscipline == 0) continue;
    if (LDisciplineGEP != 0 && LDisciplineGEP != s.NumeroDiscipline) return 0;
    LDisciplineGEP = s.NumeroDiscipline;
  }
  if (LDisciplineGEP == 0) return 0;
  const std::vector<uint32_t> d =
      FBaseXiSco->XiDiscipline()->ListerDisciplinesDeDisciplineGEP(LDisciplineGEP);
  return d.size() == 1 ? d[0] : 0;
}

// The whole transfer is a single service call, so the step counts as one unit of progress.
// PreparerServiceGEP later looks modalities up by their staging number, which is why this has to
// run before the courses.
void TTraitementImportStsSiecleBaseXiSco::TransfererModalites() {
  EnveloppeEtapeSts(RS_ImportStsErreurModalites, [&] {
    DebuterEtape(RS_ImportStsEtapeModalites, 1);
    ServiceRequis<IServiceModaliteGEP>(FBaseXiSco)->TransfererVersKiV();
    AvancerProgression();
  });
}

// The teacher of the staging teacher: the linked one, else the namesake
// (a homonym of another individual number gets a free suffixed name), else
// a new one.
uint32_t TTraitementImportStsSiecleBaseXiSco::CreerProfesseurGEP(uint32_t AProfesseurGEP,
                                                                 bool& ANouveau, bool& AFusion,
                                                                 bool& APartage) {
  const uint32_t E = FNumeroEtablissementBase;
  TXiProfesseur* P = FBaseXiSco->XiProfesseur();
  TXiRelationProfesseurProfesseurGEP* R = FBaseXiSco->XiRelationProfesseurProfesseurGEP();
  const TypeProfesseurGEP g = FBaseXiSco->XiProfesseurGEP()->Article(AProfesseurGEP);
  ANouveau = AFusion = APartage = false;
  // An existing link settles the matter, so a repeated transfer returns the same teacher with
  // ANouveau and AFusion false. APartage tells the caller that another establishment is linked to
  // this teacher as well.
  if (const uint32_t p = R->GetProfesseurDeProfesseurGEP(AProfesseurGEP); p != 0) {
    APartage = R->EstLieAutreEtablissement(p, E);
    return p;
  }
  TypeProfesseur r;
  P->ValeursParDefaut(r);
  r.Nom = g.Nom;
  r.Prenom = g.Prenom;
  r.AbreviationNom = g.Abreviation;
  r.NumeroIndividu = g.NumeroIndividu;
  r.NumeroCivilite = CiviliteDuProfesseurGEP(AProfesseurGEP);
  const uint32_t LHomonyme = P->ChercherProfesseurParNomPrenom(r.Nom, r.Prenom);
  if (LHomonyme != 0) {
    const UString& LIndividu = P->Article(LHomonyme).NumeroIndividu;
    // A namesake counts as the same person when its individual number is empty or equal to the
    // staging one. It is then reused, and AFusion and ANouveau are both true only if another
    // establishment is already linked to it; otherwise both stay false.
    if (LIndividu.empty() || LIndividu == g.NumeroIndividu) {
      AFusion = ANouveau = R->EstLieAutreEtablissement(LHomonyme, E);
      return LHomonyme;
    }
    int i = 1;
    // The suffixes pile up on the name and don't replace one another: if DURAND belongs to someone
    // else, DURAND1 is tried, then DURAND12, then DURAND123. The last name tried ends in 11; if
    // that one is taken too, the exception stops the step.
    r.Nom += U(std::to_string(i));
    while (P->ChercherProfesseurParNomPrenom(r.Nom, r.Prenom) != 0) {
      if (i == 11) throw Exception(Format(RS_ImportStsHomonymesEpuises, {g.NumeroIndividu}));
      r.Nom += U(std::to_string(++i));
    }
  }
  uint32_t LCree = 0;
  ServiceRequis<IServiceProfesseur>(FBaseXiSco)->CreerSurModele(r, LCree);
  Cree(P, LCree);
  ANouveau = true;
  return LCree;
}

// For each staging teacher: find or create the base teacher, link the two, copy the personal data,
// set the disciplines, then add the level and subject relations. The subject relations are read
// through the subject links, so subjects have to be transferred first.
void TTraitementImportStsSiecleBaseXiSco::TransfererProfesseurs() {
  EnveloppeEtapeSts(RS_ImportStsErreurProfesseurs, [&] {
    TXiProfesseur* P = FBaseXiSco->XiProfesseur();
    TXiProfesseurGEP* PG = FBaseXiSco->XiProfesseurGEP();
    TXiRelationProfesseurProfesseurGEP* R = FBaseXiSco->XiRelationProfesseurProfesseurGEP();
    TXiRelationProfesseurGEPDisciplineGEP* RD = FBaseXiSco->XiRelationProfesseurGEPDisciplineGEP();
    IPtr<IServiceProfesseur> sp = ServiceRequis<IServiceProfesseur>(FBaseXiSco);
    const TCardinalDynArray L = PG->ListerParEtablissementBase(FNumeroEtablissementBase);
    DebuterEtape(RS_ImportStsEtapeProfesseurs, static_cast<uint32_t>(L.size()));
    std::vector<uint32_t> LTraites;
    for (uint32_t T : L) {
      const TypeProfesseurGEP g = PG->Article(T);
      bool LNouveau = false, LFusion = false, LPartage = false;
      const uint32_t p = CreerProfesseurGEP(T, LNouveau, LFusion, LPartage);
      // The link is tested for this exact pair, because CreerProfesseurGEP also returns teachers
      // that are already linked.
      if (R->GetNumeroRelation(p, T) == 0) {
        uint32_t LCree = 0;
        ServiceRequis<IServiceRelationProfesseurProfesseurGEP>(FBaseXiSco)
            ->Creer(p, T, g.NumeroIndividu, LCree);
      }
      TypeProfesseur r = P->Article(p);
      r.EstExtrait = true;
      // The birth name is copied only when it differs from the name in use. When the two are
      // equal, the field keeps what the record already holds.
      if (r.Nom != g.NomJeuneFille) r.NomJeuneFille = g.NomJeuneFille;
      r.DateNaissance = g.DateNaissance;
      r.NumeroFonctionProf = g.NumeroFonctionProf;
      TypeApportsDisciplinesSts LApports;
      uint32_t LPrincipale = 0;
      TypeDuree LPlusGrand{};
      bool LNouvelle = false;
      for (uint32_t rel : RD->ListerParProfesseurGEP(T)) {
        const TypeRelationProfesseurGEPDisciplineGEP d = RD->Article(rel);
        const uint32_t LDiscipline =
            FBaseXiSco->XiDiscipline()->ChercherParDisciplineGEP(d.NumeroDisciplineGEP);
        // The staging hours are assigned, not added: if a discipline comes up twice for one
        // teacher, the later figure stands.
        ApportDeDisciplineSts(LApports, LDiscipline, LNouvelle) = d.ApportHoraire;
        // The main discipline is the one with the largest hours in the staging data. The
        // comparison is strict, so the first of two equal ones wins, and it stays 0 when no
        // duration exceeds the default one. It is settled before the merge below, so hours from
        // another establishment don't sway it.
        if (LPlusGrand < d.ApportHoraire) {
          LPlusGrand = d.ApportHoraire;
          LPrincipale = LDiscipline;
        }
      }
      // A teacher just recognised from another establishment keeps the disciplines held there.
      // Staging hours of 10 in one discipline and 8 already recorded for it give 18, while a
      // discipline known only to the base is appended with its own hours. The addition isn't
      // repeated on a later transfer, because the teacher is linked by then and AFusion comes back
      // false.
      if (LFusion) {
        TXiRelationProfesseurDiscipline* RP = FBaseXiSco->XiRelationProfesseurDiscipline();
        for (uint32_t rel : RP->ListerRelationsDeProfesseur(p)) {
          const TypeRelationProfesseurDiscipline d = RP->Article(rel);
          TypeDuree& a = ApportDeDisciplineSts(LApports, d.NumeroDiscipline, LNouvelle);
          a = LNouvelle ? d.ApportHoraire : a + d.ApportHoraire;
        }
      }
      r.NumeroDisciplineRecrut = LPrincipale;
      r.NumeroGrade = g.NumeroGrade;
      sp->ModifierSurModele(p, r, false);
      // LApports holds only this establishment's hours when the teacher was already linked.
      // Substituting it for a teacher shared with another establishment would drop the disciplines
      // recorded there, so the shared teacher's list is left alone.
      if (!LPartage) {
        std::vector<uint32_t> LDisciplines;
        std::vector<TypeDuree> LDurees;
        // The two arrays run in parallel: the duration at an index belongs to the discipline at
        // the same index.
        for (const auto& [d, a] : LApports) {
          LDisciplines.push_back(d);
          LDurees.push_back(a);
        }
        sp->SubstituerDisciplinesParDisciplineNumeros(p, LDisciplines, LDurees, LNouveau);
      }
      LTraites.push_back(T);
      ServiceRequis<IServiceRelationProfNiveau>(FBaseXiSco)->CreerDefautDuProfesseur(p);
      CreerRelationsProfMatiere(p, T);
      AvancerProgression();
    }
    // The staging teachers are marked as processed in one call after the loop, so an exception on
    // one of them leaves the whole list unmarked.
    if (!LTraites.empty())
      ServiceRequis<IServiceProfesseurGEP>(FBaseXiSco)
          ->ModifierTraiteTableau(LTraites, true, OOT_AnnulerSiErreur);
  });
}

// Derives the subjects a teacher teaches from the teacher's staging services. Services without a
// subject, or whose subject has no link, are passed over. The existing relation is looked up each
// time, since several services often share a subject and would otherwise each create one.
void TTraitementImportStsSiecleBaseXiSco::CreerRelationsProfMatiere(uint32_t AProfesseur,
                                                                    uint32_t AProfesseurGEP) {
  TXiServiceGEP* S = FBaseXiSco->XiServiceGEP();
  TXiRelationProfMatiere* RPM = FBaseXiSco->XiRelationProfMatiere();
  for (uint32_t n : S->ListerParProfesseurGEP(AProfesseurGEP)) {
    const uint32_t LMatiereGEP = S->Article(n).NumeroMatiere;
    if (LMatiereGEP == 0) continue;
    uint32_t LMatiere = 0;
    for (uint32_t rel :
         FBaseXiSco->XiRelationMatiereMatiereGEP()->ListerParMatiereGEP(LMatiereGEP)) {
      LMatiere = FBaseXiSco->XiRelationMatiereMatiereGEP()->Article(rel).NumeroMatiere;
      break;
    }
    if (LMatiere == 0 || RPM->ChercherRelation(AProfesseur, LMatiere) != 0) continue;
    uint32_t LCree = 0;
    ServiceRequis<IServiceRelationProfMatiere>(FBaseXiSco)
        ->Creer(AProfesseur, LMatiere, false, LCree);
  }
}

void TTraitementImportStsSiecleBaseXiSco::TransfererMEFS(
    const std::vector<uint32_t>& AMefsAIgnorer) {
  EnveloppeEtapeSts(RS_ImportStsErreurMEF, [&] {
    TXiMEF* M = FBaseXiSco->XiMEF();
    TXiMEFGEP* MG = FBaseXiSco->XiMEFGEP();
    IPtr<IServiceMEF> s = ServiceRequis<IServiceMEF>(FBaseXiSco);
    // The numbers to ignore are staging MEF numbers, not base ones; they are put in a set and left
    // out of the progress total as well.
    TypeEnsembleCardinal LIgnores;
    LIgnores.Add(std::span<const uint32_t>(AMefsAIgnorer));
    std::vector<uint32_t> L;
    for (uint32_t g : *MG)
      if (!LIgnores.Contains(g)) L.push_back(g);
    DebuterEtape(RS_ImportStsEtapeMEF, static_cast<uint32_t>(L.size()));
    for (uint32_t g : L) {
      const TypeMEFGEP n = MG->Article(g);
      // Both codes together identify a MEF. One that exists only receives the new matricule; its
      // labels, level, headcount and subject relations stay as they are.
      if (const uint32_t m = M->GetNumeroParCodes(n.Code, n.Code2); m != 0) {
        s->ModifierMatricule(m, n.Matricule);
        Modifie(M, m);
      } else {
        TypeMEF r;
        M->ValeursParDefaut(r);
        r.Matricule = n.Matricule;
        r.Code = n.Code;
        r.Code2 = n.Code2;
        r.Libelle = n.Libelle;
        r.LibelleLong = n.LibelleLong;
        r.NumeroMEFGEP = g;
        // The level is guessed by an approximate search on the long label, as the staging record
        // is not asked for a level here.
        r.NumeroNiveau = FBaseXiSco->XiNiveau()->ChercherParLibelleApproche(n.LibelleLong, true);
        r.EffectifMEF = n.Effectif;
        uint32_t LCree = 0;
        s->CreerSurModele(r, LCree);
        Cree(M, LCree);
        // Only a MEF created just now gets its subjects, so repeating the transfer doesn't add the
        // relations a second time.
        CreerRelationsMatiereMEF(LCree, g);
      }
      AvancerProgression();
    }
  });
}

// A new MEF's subjects: one relation per staging subject-MEF relation of
// its staging MEF whose subject is linked, with the staging durations and
// election mode.
void TTraitementImportStsSiecleBaseXiSco::CreerRelationsMatiereMEF(uint32_t AMEF,
                                                                   uint32_t AMEFGEP) {
  TXiRelationMatiereMEFGEP* RG = FBaseXiSco->XiRelationMatiereMEFGEP();
  TXiRelationMatiereMEF* R = FBaseXiSco->XiRelationMatiereMEF();
  IPtr<IServiceRelationMatiereMEF> s = ServiceRequis<IServiceRelationMatiereMEF>(FBaseXiSco);
  const TypeDuree LPlace = FBaseXiSco->ParametresGrille()->GetDureePlace();
  for (uint32_t rel : RG->ListerParMEFGEP(AMEFGEP)) {
    const TypeRelationMatiereMEFGEP g = RG->Article(rel);
    const uint32_t LMatiere = MatiereDeMatiereGEP(g.NumeroMatiereGEP);
    // Two things can be missing: the link, which gives 0, or the subject the link points to. A
    // relation must not be created on either.
    if (LMatiere == 0 || !FBaseXiSco->XiMatiere()->ArticleExiste(LMatiere)) continue;
    uint32_t LCree = 0;
    // The service creates the relation first, and the row is then read back, completed and written
    // again, so that the values the service put in it are kept.
    s->Creer(0, LMatiere, AMEF, true, FNumeroEtablissementBase, LCree);
    TypeRelationMatiereMEF r = R->Article(LCree);
    // Minimum and maximum are set to the same value, so the staging duration is taken as exact.
    // With a place of 60 minutes, a duration of 7 gives 210 minutes for both.
    r.DureeMinimum = r.DureeMaximum =
        TypeDuree::DepuisUnitesEntieres(1440, MinutesDeDureeServiceGEP(LPlace, g.DureeService));
    r.ModaliteDElection = g.ModaliteDElection;
    s->ModifierSurModele(LCree, r);
    // This comes last, once the durations and the election mode are stored in the relation it is
    // given.
    s->CreerStructurePRVEtServicesPrevisionnels(LCree);
  }
}

void TTraitementImportStsSiecleBaseXiSco::TransfererRelationsDivisionMEF() {
  EnveloppeEtapeSts(RS_ImportStsErreurMEFDivisions, [&] {
    TXiRelationDivisionMEFGEP* RDM = FBaseXiSco->XiRelationDivisionMEFGEP();
    std::vector<uint32_t> L;
    for (uint32_t n : *RDM) L.push_back(n);
    DebuterEtape(RS_ImportStsEtapeMEFClasses, static_cast<uint32_t>(L.size()));
    for (uint32_t n : L) {
      AvancerProgression();
      const TypeRelationDivisionMEFGEP r = RDM->Article(n);
      const TypeDivisionGEP* d = FBaseXiSco->XiDivisionGEP()->TrouverArticle(r.NumeroDivision);
      // The staging relations are listed for all establishments, so those of another one, or whose
      // division no longer exists, are dropped here.
      if (!d || d->NumeroEtablissementBase != FNumeroEtablissementBase) continue;
      const std::vector<uint32_t> c =
          FBaseXiSco->XiClasse()->ListerClassesDeDivisionGEP(r.NumeroDivision);
      const uint32_t m = FBaseXiSco->XiMEF()->GetNumeroParMEFGEP(r.NumeroMEF);
      // Only the first class linked to the division is used. The last test keeps a repeated
      // transfer from creating the same relation twice.
      if (c.empty() || m == 0 || FBaseXiSco->XiRelationClasseMEF()->GetNumeroRelation(c[0], m) != 0)
        continue;
      uint32_t LCree = 0;
      ServiceRequis<IServiceRelationClasseMEF>(FBaseXiSco)->Creer(c[0], m, LCree);
    }
  });
}

// The map goes from staging division to staging teachers. There is no EnveloppeEtapeSts here, so
// an exception reaches the caller with its own type and message.
void TTraitementImportStsSiecleBaseXiSco::TransfererProfsPrincipaux(
    const std::map<uint32_t, TypeEnsembleCardinal>& AProfsPrincipauxDeDivision) {
  TXiRelationProfesseurProfesseurGEP* R = FBaseXiSco->XiRelationProfesseurProfesseurGEP();
  for (const auto& [LDivision, LProfesseursGEP] : AProfsPrincipauxDeDivision) {
    const std::vector<uint32_t> c = FBaseXiSco->XiClasse()->ListerClassesDeDivisionGEP(LDivision);
    // A class that already has a main teacher is left untouched. The test is made once per class,
    // before the inner loop, so several main teachers listed for one division are all created.
    if (c.empty() || !FBaseXiSco->XiRelationClassePP()->ListerRelationsDeClasse(c[0]).empty())
      continue;
    for (uint32_t g : LProfesseursGEP) {
      const uint32_t p = R->GetProfesseurDeProfesseurGEP(g);
      if (p == 0) continue;
      uint32_t LCree = 0;
      ServiceRequis<IServiceRelationClassePP>(FBaseXiSco)->Creer(c[0], p, LCree);
    }
  }
}

// Returns the subject of the first link listed, or 0 when there is none; callers have to handle
// the 0.
uint32_t TTraitementImportStsSiecleBaseXiSco::MatiereDeMatiereGEP(uint32_t AMatiereGEP) {
  TXiRelationMatiereMatiereGEP* R = FBaseXiSco->XiRelationMatiereMatiereGEP();
  for (uint32_t rel : R->ListerParMatiereGEP(AMatiereGEP)) return R->Article(rel).NumeroMatiere;
  return 0;
}

// Accepts 0 as "no division" and answers 0, which lets callers pass a staging field on without
// testing it. With several classes for one division, the first one listed counts.
uint32_t TTraitementImportStsSiecleBaseXiSco::ClasseDeDivisionGEP(uint32_t ADivisionGEP) {
  if (ADivisionGEP == 0) return 0;
  const std::vector<uint32_t> c = FBaseXiSco->XiClasse()->ListerClassesDeDivisionGEP(ADivisionGEP);
  return c.empty() ? 0 : c[0];
}

void TTraitementImportStsSiecleBaseXiSco::TransfererDivisions(
    const std::vector<uint32_t>& AFiltreDivision) {
  EnveloppeEtapeSts(RS_ImportStsErreurDivisions, [&] {
    TXiDivisionGEP* DG = FBaseXiSco->XiDivisionGEP();
    TXiClasse* C = FBaseXiSco->XiClasse();
    // An empty filter means every division of this establishment. A filter that is given is taken
    // as it stands, and each class then receives the establishment of its own division.
    const std::vector<uint32_t> L = AFiltreDivision.empty()
                                        ? DG->ListerParEtablissementBase(FNumeroEtablissementBase)
                                        : AFiltreDivision;
    DebuterEtape(RS_ImportStsEtapeClasses, static_cast<uint32_t>(L.size()));
    TypeJoursSemaine LDemiPension = 0;
    // Packs the half-board days into a bit mask, with day j at bit j. Days 0, 1, 3 and 4 give 1 +
    // 2 + 8 + 16 = 27.
    for (int32_t j = 0; j < 7; ++j)
      if (FBaseXiSco->ParametresGrille()->GetJoursConcernesDemiPension(j))
        LDemiPension |= TypeJoursSemaine(1u << j);
    IPtr<IServiceClasse> sc = ServiceRequis<IServiceClasse>(FBaseXiSco);
    for (uint32_t d : L) {
      AvancerProgression();
      const TypeDivisionGEP* g = DG->TrouverArticle(d);
      // Partial divisions don't become classes. PreparerServiceGEP replaces them by the division
      // they belong to.
      if (!g || g->Partie) continue;
      uint32_t c = ClasseDeDivisionGEP(d);
      // The link is tried first, then the name. A class found by name is linked to the division
      // just below, so the next transfer finds it directly.
      if (c == 0) c = C->ChercherClasseParNom(g->Nom);
      if (c != 0) {
        sc->ModifierEtablissement(c, g->NumeroEtablissementBase);
        sc->ModifierDivisionGEP(c, d, true);
        continue;
      }
      TypeClasse r;
      C->ValeursParDefaut(r);
      TypeContraintesClasse k;
      FBaseXiSco->XiContraintesClasse()->ValeursParDefaut(k);
      k.JoursConcernesDemiPension = LDemiPension;
      uint32_t LCalendrier = 0;
      // New classes take the first calendar of the table, or 0 when the table is empty.
      for (uint32_t n : *FBaseXiSco->XiCalendrier()) {
        LCalendrier = n;
        break;
      }
      const uint32_t LNiveau = FBaseXiSco->XiNiveau()->ChercherParLibelleApproche(g->Nom, true);
      sc->CreerInfosCompletAvecContraintes(g->Nom, r.Infos, g->Effectif, LCalendrier, LNiveau, d,
                                           g->Nom, g->NumeroEtablissementBase, r.Couleur, k,
                                           r.GenreNotation, c);
      // From here c holds the number the creation call filled in; the flag and the timetable
      // constraints need the class to exist.
      ChangerArticleSts(C, c, [](TypeClasse& x) { x.EstExtrait = true; });
      ServiceRequis<IServiceContrainteMatiereClasse>(FBaseXiSco)->InitialiserDeLaClasse(c);
      Cree(C, c);
    }
  });
}

void TTraitementImportStsSiecleBaseXiSco::TransfererGroupes() {
  EnveloppeEtapeSts(RS_ImportStsErreurGroupes, [&] {
    TXiGroupe* G = FBaseXiSco->XiGroupe();
    DebuterEtape(RS_ImportStsEtapeGroupes, 1);
    std::vector<uint32_t> L;
    // Only staging groups with no base group yet are kept, so a repeated transfer creates nothing
    // for those already there.
    for (uint32_t gg :
         FBaseXiSco->XiGroupeGEP()->ListerParEtablissementBase(FNumeroEtablissementBase))
      if (G->ListerGroupesDeGroupeGEP(gg).empty()) L.push_back(gg);
    if (!L.empty())
      ServiceRequis<IServiceGroupe>(FBaseXiSco)
          ->CreerDepuisGroupesGEPTableau(L, OOT_ContinuerSiErreur);
    TypeEnsembleCardinal LNouveaux;
    // The batch call goes on after an error, so some groups may not have been created. Each one is
    // looked up again, and only those found are reported and remembered as new.
    for (uint32_t gg : L)
      for (uint32_t g : G->ListerGroupesDeGroupeGEP(gg)) {
        Cree(G, g);
        LNouveaux.Add(g);
        break;
      }
    std::vector<uint32_t> LGroupes;
    for (uint32_t g : *G) LGroupes.push_back(g);
    for (uint32_t g : LGroupes) {
      const TypeGroupe& r = G->Article(g);
      // After this step the flag stays true for groups just created and for hidden ones that
      // already had it. A visible group from an earlier transfer loses it, and a group that never
      // had it stays without.
      const bool LExtrait = LNouveaux.Contains(g) || (r.EstExtrait && !r.Visible);
      if (r.EstExtrait != LExtrait)
        ChangerArticleSts(G, g, [&](TypeGroupe& x) { x.EstExtrait = LExtrait; });
    }
    AvancerProgression();
  });
}

// Translates one staging service into the base numbers needed to create a course. A class service
// gives exactly one entry in Classes; a group service gives one per division the group is made of.
// An entry is 0 when its division has no class.
TTraitementImportStsSiecleBaseXiSco::TServicePrepare
TTraitementImportStsSiecleBaseXiSco::PreparerServiceGEP(uint32_t AServiceGEP) {
  const TypeServiceGEP s = FBaseXiSco->XiServiceGEP()->Article(AServiceGEP);
  TServicePrepare r;
  r.Matiere = MatiereDeMatiereGEP(s.NumeroMatiere);
  r.Modalite = s.NumeroModalite == 0
                   ? 0
                   : FBaseXiSco->XiModalite()->ChercherParModaliteGEP(s.NumeroModalite);
  // Staging durations count half places, so a value of 4 becomes 2 places.
  r.Duree = static_cast<int32_t>(s.DureeCoursPlaces / 2);
  if (!s.EstGroupeGEP()) {
    r.Classes.push_back(ClasseDeDivisionGEP(s.NumeroGroupe));
    return r;
  }
  if (const TypeGroupeGEP* g = FBaseXiSco->XiGroupeGEP()->TrouverArticle(s.NumeroGroupe))
    r.NomGroupe = g->Nom;
  TXiRelationGroupeDivisionGEP* RG = FBaseXiSco->XiRelationGroupeDivisionGEP();
  std::vector<uint32_t> LDivisions;
  for (uint32_t rel : RG->ListerParGroupeComposante(s.NumeroGroupe))
    LDivisions.push_back(RG->Article(rel).NumeroDivision);
  // Sorting makes the order of the classes depend on the division numbers and not on the order in
  // which the relations were stored.
  std::sort(LDivisions.begin(), LDivisions.end());
  for (uint32_t d : LDivisions) {
    const TypeDivisionGEP* x = FBaseXiSco->XiDivisionGEP()->TrouverArticle(d);
    // A partial division has no class of its own, so the division it is part of is looked up
    // through its group relation first.
    r.Classes.push_back(ClasseDeDivisionGEP(x && x->Partie ? RG->GetGroupeClassePartie(d) : d));
  }
  return r;
}

// Creates the courses in two passes: first the co-taught sets of services, each set handled as
// one, then the remaining services one by one. AServicesEnCoEns may be null, in which case every
// service goes through the second pass.
void TTraitementImportStsSiecleBaseXiSco::GenererLesCours(
    const std::vector<std::vector<uint32_t>>* AServicesEnCoEns) {
  TXiServiceGEP* S = FBaseXiSco->XiServiceGEP();
  TXiRelationProfesseurProfesseurGEP* R = FBaseXiSco->XiRelationProfesseurProfesseurGEP();
  IPtr<IServiceCours> sc = ServiceRequis<IServiceCours>(FBaseXiSco);
  IPtr<IServiceRelationCoursServiceGEP> sr =
      ServiceRequis<IServiceRelationCoursServiceGEP>(FBaseXiSco);
  const TCardinalDynArray L = S->ListerParEtablissementBase(FNumeroEtablissementBase);
  DebuterEtape(RS_ImportStsEtapeCours, static_cast<uint32_t>(L.size()));
  // Links every course to every service it came from: 2 courses made from 3 co-taught services
  // give 6 links.
  auto Lier = [&](const std::vector<uint32_t>& ACours, const std::vector<uint32_t>& AServices) {
    for (uint32_t k : ACours)
      for (uint32_t s : AServices) {
        uint32_t LCree = 0;
        sr->Creer(k, s, LCree);
      }
  };
  TypeEnsembleCardinal LFaits;
  if (AServicesEnCoEns)
    for (const std::vector<uint32_t>& e : *AServicesEnCoEns) {
      if (e.empty()) continue;
      // The first service of the set supplies the duration, subject, classes, modality and group
      // name for all of them; the others contribute only their teacher. The services of a set are
      // therefore expected to agree on the rest.
      const TServicePrepare p = PreparerServiceGEP(e[0]);
      std::vector<uint32_t> LProfs;
      for (uint32_t s : e)
        LProfs.push_back(R->GetProfesseurDeProfesseurGEP(S->Article(s).NumeroProfesseur));
      Lier(sc->CreerCoursImportCoenseignement(p.Duree, p.Matiere, p.Classes, LProfs, {}, p.Modalite,
                                              p.NomGroupe),
           e);
      // Services covered by a set are remembered so that the second pass doesn't create them
      // again. Progress advances by the size of the set, because the total counts services, not
      // courses.
      LFaits.Add(std::span<const uint32_t>(e));
      AvancerProgression(static_cast<uint32_t>(e.size()));
    }
  for (uint32_t s : L) {
    if (LFaits.Contains(s)) continue;
    const TServicePrepare p = PreparerServiceGEP(s);
    const std::vector<uint32_t> LProfs{
        R->GetProfesseurDeProfesseurGEP(S->Article(s).NumeroProfesseur)};
    const std::vector<int32_t> LDurees{p.Duree};
    Lier(sc->CreerCoursImportNonCoenseignement(p.Matiere, p.Classes, LProfs, LDurees, p.Modalite,
                                               p.NomGroupe),
         {s});
    AvancerProgression();
  }
  // The weights are normalised once, after both passes, when all the courses exist.
  ServiceRequis<IServiceRelationClasseMatiere>(FBaseXiSco)->NormaliserPoids();
}

// Builds one grading service per staging service, for a class or for a group but not both. A
// second transfer adds nothing for services already present, as the same combination is searched
// for before each creation.
void TTraitementImportStsSiecleBaseXiSco::TraiterServicesNotation() {
  EnveloppeEtapeSts(RS_ImportStsErreurServicesNotation, [&] {
    TXiServiceGEP* SG = FBaseXiSco->XiServiceGEP();
    TXiService* S = FBaseXiSco->XiService();
    const uint32_t LNonDesigne = FBaseXiSco->XiProfesseur()->NumeroProfesseurNonDesigne();
    IPtr<IServiceService> ss = ServiceRequis<IServiceService>(FBaseXiSco);
    const TCardinalDynArray L = SG->ListerParEtablissementBase(FNumeroEtablissementBase);
    DebuterEtape(RS_ImportStsEtapeServicesNotation, static_cast<uint32_t>(L.size()));
    for (uint32_t n : L) {
      AvancerProgression();
      const TypeServiceGEP g = SG->Article(n);
      TypeService r;
      S->ValeursParDefaut(r);
      r.NumeroMatiere = MatiereDeMatiereGEP(g.NumeroMatiere);
      if (g.EstGroupeGEP()) {
        for (uint32_t x : FBaseXiSco->XiGroupe()->ListerGroupesDeGroupeGEP(g.NumeroGroupe)) {
          r.NumeroGroupe = x;
          break;
        }
      } else {
        r.NumeroClasse = ClasseDeDivisionGEP(g.NumeroGroupe);
      }
      r.NumeroProfesseur =
          FBaseXiSco->XiRelationProfesseurProfesseurGEP()->GetProfesseurDeProfesseurGEP(
              g.NumeroProfesseur);
      r.VolumeHoraire = FBaseXiSco->ParametresGrille()->DureeDePlaces(
          static_cast<double>(g.DureeCoursPlaces / 2));
      // A grading service needs a subject, a real teacher and either a class or a group. The
      // base's placeholder for an undesignated teacher has a number other than 0, so it needs its
      // own test.
      if (r.NumeroMatiere == 0 || r.NumeroProfesseur == 0 || r.NumeroProfesseur == LNonDesigne ||
          (r.NumeroClasse == 0 && r.NumeroGroupe == 0))
        continue;
      // The kind of service comes from the default values set above. Staging services that lead to
      // the same kind, subject, class or group and teacher produce a single grading service, with
      // the hours of the first.
      if (S->ChercherService(r.GenreService, r.NumeroMatiere, r.NumeroClasse, r.NumeroGroupe,
                             r.NumeroProfesseur) != 0)
        continue;
      uint32_t LCree = 0;
      ss->Creer(r, {}, LCree);
      Cree(S, LCree);
    }
  });
}

}  // namespace tessaron
