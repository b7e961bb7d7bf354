// The grading memberships of pupils, subjects and teachers, the coefficient
// sets, simulations and general coefficients (TablesScoDevoirsNotes.h).
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

// --- TXiRelationEleveService

TXiRelationEleveService::TXiRelationEleveService(TXiClientServeur_* AEleves,
                                                 TXiClientServeur_* ARelationsPeriodeService)
    : FEleves(AEleves), FRelationsPeriodeService(ARelationsPeriodeService) {
  // Unique: a pupil is linked at most once to a given period-service row. The pupil leads, which
  // lets ListerRelationsDeLEleve search on that field alone.
  FIndexEleve = CreerIndex(true, {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"});
  // The same two fields reversed, because a search can only fix the leading fields of an index.
  // This one answers for a period-service row and returns its links in pupil order.
  FIndexRelation = CreerIndex(false, {u"NumeroRelationPeriodeNotationService", u"NumeroEleve"});
}

// The base's declarations are made first, then one for each table given to the constructor. A null
// table means that its field is not declared as a reference.
void TXiRelationEleveService::DeclarerReferencements() {
  TXiSco<TypeRelationEleveService>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FRelationsPeriodeService)
    DeclarerReference({u"NumeroRelationPeriodeNotationService"}, FRelationsPeriodeService, false);
}

std::vector<uint32_t> TXiRelationEleveService::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationEleveService c;
  c.NumeroEleve = AEleve;
  // Level 1 compares the pupil alone; the second field of the key plays no part in the match and
  // only orders the rows returned.
  return FIndexEleve->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationEleveService::ListerRelationsDeLaRelationPeriodeService(
    uint32_t ARelation) {
  TypeRelationEleveService c;
  c.NumeroRelationPeriodeNotationService = ARelation;
  return FIndexRelation->ChercherNumeros(&c, 1);
}

// --- TXiRelationMatiereEleve

TXiRelationMatiereEleve::TXiRelationMatiereEleve(TXiMatiere* AMatieres, TXiClientServeur_* AEleves)
    : FMatieres(AMatieres), FEleves(AEleves) {
  // Unique: within one kind of year, a pupil has a subject at most once.
  // ListerMatieresDeLEleveDepuisOrdre therefore returns no repeated subject.
  FIndex[0] = CreerIndex(true, {u"GenreAnnee", u"NumeroEleve", u"NumeroMatiere"});
  // Unique on Ordre as well: two subjects of a pupil cannot share a position in the same kind of
  // year. Renumbering rows has to respect this at each write. The walk in
  // ListerRelationsDeLEleveDepuisOrdre depends on this order of fields.
  FIndex[1] = CreerIndex(true, {u"GenreAnnee", u"NumeroEleve", u"Ordre"});
  FIndex[2] = CreerIndex(false, {u"GenreAnnee", u"NumeroMatiere", u"NumeroEleve"});
  // The subject leads here, so ListerRelationsDeLaMatiere can search without knowing the kind of
  // year.
  FIndex[3] = CreerIndex(false, {u"NumeroMatiere", u"GenreAnnee", u"NumeroEleve", u"Ordre"});
  // The two unique indexes start with GenreAnnee and cannot serve a search by pupil alone. This
  // one lets ListerRelationsDeLEleve return the rows of every kind of year together.
  FIndex[4] = CreerIndex(false, {u"NumeroEleve"});
}

void TXiRelationMatiereEleve::DeclarerReferencements() {
  TXiSco<TypeRelationMatiereEleve>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
}

void TXiRelationMatiereEleve::DeclarerValeursInterdites() {
  TXiSco<TypeRelationMatiereEleve>::DeclarerValeursInterdites();
  if (FMatieres)
    if (const uint32_t n = FMatieres->NumeroMatiereVide())
      AjouterValeurInterdite(u"NumeroMatiere", n);
}

uint32_t TXiRelationMatiereEleve::ChercherRelation(TypeGenreAnnee AGenreAnnee, uint32_t AEleve,
                                                   uint32_t AMatiere) {
  TypeRelationMatiereEleve c;
  c.GenreAnnee = AGenreAnnee;
  c.NumeroEleve = AEleve;
  c.NumeroMatiere = AMatiere;
  // All three key fields are filled for this search on the unique index, so the result is one row
  // at most.
  return FIndex[0]->Chercher(&c, 0);
}

std::vector<uint32_t> TXiRelationMatiereEleve::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationMatiereEleve c;
  c.NumeroEleve = AEleve;
  return FIndex[4]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationMatiereEleve::ListerRelationsDeLaMatiere(uint32_t AMatiere) {
  TypeRelationMatiereEleve c;
  c.NumeroMatiere = AMatiere;
  return FIndex[3]->ChercherNumeros(&c, 1);
}

// Returns the pupil's links for one kind of year from position AOrdre onwards, in order of
// position. It reads the index rank by rank because a search by level can match equal fields but
// cannot express "from this value on".
std::vector<uint32_t> TXiRelationMatiereEleve::ListerRelationsDeLEleveDepuisOrdre(
    uint32_t AEleve, TypeGenreAnnee AGenreAnnee, uint32_t AOrdre) {
  TypeRelationMatiereEleve c;
  c.GenreAnnee = AGenreAnnee;
  c.NumeroEleve = AEleve;
  c.Ordre = AOrdre;
  std::vector<uint32_t> r;
  // Ranks from 1: the first at or after the key, then forward.
  bool LTrouve = false;
  // LTrouve is not read afterwards: the walk starts at this rank whether or not a row has exactly
  // AOrdre. With positions 1, 2 and 4, asking from 3 starts at the row of position 4.
  int32_t LRang = FIndex[1]->ChercherPosition(&c, 0, LTrouve);
  // Ranks run from 1 to NbNumeros inclusive, hence the <=. A starting rank beyond the last one
  // leaves the list empty without reading a row.
  for (const int32_t LNombre = FIndex[1]->NbNumeros(); LRang <= LNombre; ++LRang) {
    const uint32_t n = FIndex[1]->NumeroDeRang(LRang);
    const TypeRelationMatiereEleve& a = Article(n);
    // The index goes on with other pupils and other kinds of year, so the first row that differs
    // ends the run. Stopping is enough, since rows with the same kind of year and pupil are
    // contiguous in this index.
    if (a.GenreAnnee != AGenreAnnee || a.NumeroEleve != AEleve || a.Ordre < AOrdre) break;
    r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiRelationMatiereEleve::ListerMatieresDeLEleveDepuisOrdre(
    uint32_t AEleve, TypeGenreAnnee AGenreAnnee, uint32_t AOrdre) {
  std::vector<uint32_t> r = ListerRelationsDeLEleveDepuisOrdre(AEleve, AGenreAnnee, AOrdre);
  // Each link number is replaced in place by the subject number it leads to, so the order of
  // positions is kept.
  for (uint32_t& n : r) n = Article(n).NumeroMatiere;
  return r;
}

// --- TXiRelationMetaMatiereEleve

TXiRelationMetaMatiereEleve::TXiRelationMetaMatiereEleve(TXiClientServeur_* AMetaMatieres,
                                                         TXiClientServeur_* AEleves,
                                                         TXiClientServeur_* AMatieres,
                                                         TXiClientServeur_* AServices)
    : FMetaMatieres(AMetaMatieres), FEleves(AEleves), FMatieres(AMatieres), FServices(AServices) {
  // Unique on all three fields: the same pupil may appear several times under one
  // NumeroMetaMatiere, once for each NumeroMatiere. ListerRelationsDeMetaMatiereEtEleve can
  // therefore return more than one row.
  FIndex[0] = CreerIndex(true, {u"NumeroMetaMatiere", u"NumeroMatiere", u"NumeroEleve"});
  FIndex[1] = CreerIndex(false, {u"NumeroMetaMatiere", u"NumeroService", u"NumeroEleve"});
  FIndex[2] = CreerIndex(false, {u"NumeroEleve"});
  FIndex[3] = CreerIndex(false, {u"NumeroMatiere"});
  FIndex[4] = CreerIndex(false, {u"NumeroService"});
}

void TXiRelationMetaMatiereEleve::DeclarerReferencements() {
  TXiSco<TypeRelationMetaMatiereEleve>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  // Subject and service are declared with true, pupil and NumeroMetaMatiere with false. The
  // subject differs in this from TXiRelationMatiereEleve, which declares it with false.
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, true);
  if (FMetaMatieres) DeclarerReference({u"NumeroMetaMatiere"}, FMetaMatieres, false);
  if (FServices) DeclarerReference({u"NumeroService"}, FServices, true);
}

uint32_t TXiRelationMetaMatiereEleve::ChercherRelation(uint32_t AMetaMatiere, uint32_t AMatiere,
                                                       uint32_t AEleve) {
  TypeRelationMetaMatiereEleve c;
  c.NumeroMetaMatiere = AMetaMatiere;
  c.NumeroMatiere = AMatiere;
  c.NumeroEleve = AEleve;
  return FIndex[0]->Chercher(&c, 0);
}

std::vector<uint32_t> TXiRelationMetaMatiereEleve::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationMetaMatiereEleve c;
  c.NumeroEleve = AEleve;
  return FIndex[2]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationMetaMatiereEleve::ListerRelationsDeLaMatiere(uint32_t AMatiere) {
  TypeRelationMetaMatiereEleve c;
  c.NumeroMatiere = AMatiere;
  return FIndex[3]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationMetaMatiereEleve::ListerRelationsDeLaMetaMatiere(
    uint32_t AMetaMatiere) {
  TypeRelationMetaMatiereEleve c;
  c.NumeroMetaMatiere = AMetaMatiere;
  // Of the two indexes that start with NumeroMetaMatiere, this one returns the rows grouped by
  // service, then by pupil.
  return FIndex[1]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationMetaMatiereEleve::ListerRelationsDeMetaMatiereEtEleve(
    uint32_t AMetaMatiere, uint32_t AEleve) {
  TypeRelationMetaMatiereEleve c;
  c.NumeroMetaMatiere = AMetaMatiere;
  // The pupil is the third field of this index, behind the subject, so the search cannot fix it.
  // Level 1 fetches all the rows of AMetaMatiere and the next step filters them.
  std::vector<uint32_t> r = FIndex[0]->ChercherNumeros(&c, 1);
  // With rows (subject 5, pupil 8), (subject 5, pupil 9) and (subject 6, pupil 8), asking for
  // pupil 8 keeps the first and the third. The order by subject survives, but the cost follows the
  // size of the whole group, not the pupil's share.
  std::erase_if(r, [&](uint32_t n) { return Article(n).NumeroEleve != AEleve; });
  return r;
}

// --- TXiRelationNiveauMetaMatiere

TXiRelationNiveauMetaMatiere::TXiRelationNiveauMetaMatiere(TXiClientServeur_* AMetaMatieres,
                                                           TXiClientServeur_* ANiveaux)
    : FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux) {
  // Unique, so a level has at most one row for a given NumeroMetaMatiere. ChercherRelation uses
  // the full key and ListerRelationsDeLaMetaMatiere its first field.
  FIndex[0] = CreerIndex(true, {u"NumeroMetaMatiere", u"NumeroNiveau"});
  FIndex[1] = CreerIndex(false, {u"NumeroNiveau", u"!EstAffiche", u"Ordre"});
  // Ordre is not unique within a level. Ident comes last to give rows with the same Ordre a stable
  // sequence.
  FIndex[2] = CreerIndex(false, {u"NumeroNiveau", u"Ordre", u"Ident"});
}

void TXiRelationNiveauMetaMatiere::DeclarerReferencements() {
  TXiSco<TypeRelationNiveauMetaMatiere>::DeclarerReferencements();
  if (FMetaMatieres) DeclarerReference({u"NumeroMetaMatiere"}, FMetaMatieres, false);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, false);
}

void TXiRelationNiveauMetaMatiere::ValeursParDefaut(
    TypeRelationNiveauMetaMatiere& AEnregistrement) {
  // The reset wipes the link numbers too, so they must be filled after this call. A new row starts
  // as displayed.
  AEnregistrement = TypeRelationNiveauMetaMatiere();
  AEnregistrement.EstAffiche = true;
}

uint32_t TXiRelationNiveauMetaMatiere::ChercherRelation(uint32_t AMetaMatiere, uint32_t ANiveau) {
  TypeRelationNiveauMetaMatiere c;
  c.NumeroMetaMatiere = AMetaMatiere;
  c.NumeroNiveau = ANiveau;
  return FIndex[0]->Chercher(&c, 0);
}

std::vector<uint32_t> TXiRelationNiveauMetaMatiere::ListerRelationsDeLaMetaMatiere(
    uint32_t AMetaMatiere) {
  TypeRelationNiveauMetaMatiere c;
  c.NumeroMetaMatiere = AMetaMatiere;
  return FIndex[0]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationNiveauMetaMatiere::ListerRelationsDuNiveau(uint32_t ANiveau) {
  TypeRelationNiveauMetaMatiere c;
  c.NumeroNiveau = ANiveau;
  // Uses the index without EstAffiche: displayed and hidden rows come back together, sorted by
  // Ordre alone. A caller that wants only displayed rows has to filter them.
  return FIndex[2]->ChercherNumeros(&c, 1);
}

// --- TXiRelationProfMetaMatiere

TXiRelationProfMetaMatiere::TXiRelationProfMetaMatiere(TXiClientServeur_* AMetaMatieres,
                                                       TXiClientServeur_* ANiveaux,
                                                       TXiClientServeur_* AProfesseurs)
    : FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FProfesseurs(AProfesseurs) {
  // Unique on the three fields, so the same teacher can be linked to one NumeroMetaMatiere at
  // several levels, with one row for each level. The three indexes below are not unique and give
  // each look-up its own leading field.
  FIndex[0] = CreerIndex(true, {u"NumeroMetaMatiere", u"NumeroNiveau", u"NumeroProfesseur"});
  FIndex[1] = CreerIndex(false, {u"NumeroMetaMatiere", u"NumeroProfesseur", u"NumeroNiveau"});
  FIndex[2] = CreerIndex(false, {u"NumeroNiveau", u"NumeroProfesseur", u"NumeroMetaMatiere"});
  FIndex[3] = CreerIndex(false, {u"NumeroProfesseur", u"NumeroMetaMatiere"});
}

void TXiRelationProfMetaMatiere::DeclarerReferencements() {
  TXiSco<TypeRelationProfMetaMatiere>::DeclarerReferencements();
  if (FMetaMatieres) DeclarerReference({u"NumeroMetaMatiere"}, FMetaMatieres, false);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, false);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
}

uint32_t TXiRelationProfMetaMatiere::ChercherRelation(uint32_t AMetaMatiere, uint32_t ANiveau,
                                                      uint32_t AProfesseur) {
  TypeRelationProfMetaMatiere c;
  c.NumeroMetaMatiere = AMetaMatiere;
  c.NumeroNiveau = ANiveau;
  c.NumeroProfesseur = AProfesseur;
  // The three numbers form the whole unique key, so no second row can match.
  return FIndex[0]->Chercher(&c, 0);
}

std::vector<uint32_t> TXiRelationProfMetaMatiere::ListerRelationsDeLaMetaMatiere(
    uint32_t AMetaMatiere) {
  TypeRelationProfMetaMatiere c;
  c.NumeroMetaMatiere = AMetaMatiere;
  // Searches the index whose second field is the teacher, so the rows come grouped by teacher and
  // then by level. The unique index would group them by level first.
  return FIndex[1]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationProfMetaMatiere::ListerRelationsDuNiveau(uint32_t ANiveau) {
  TypeRelationProfMetaMatiere c;
  c.NumeroNiveau = ANiveau;
  // Within the level, rows are ordered by teacher, then by NumeroMetaMatiere.
  return FIndex[2]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationProfMetaMatiere::ListerRelationsDuProfesseur(
    uint32_t AProfesseur) {
  TypeRelationProfMetaMatiere c;
  c.NumeroProfesseur = AProfesseur;
  return FIndex[3]->ChercherNumeros(&c, 1);
}

// --- TXiSimulation

TXiSimulation::TXiSimulation(TXiClientServeur_* AProfesseurs) : FProfesseurs(AProfesseurs) {
  // A title is unique for one teacher only; two teachers may each have a simulation of the same
  // name.
  FIndexProfesseurLibelle = CreerIndex(true, {u"NumeroProfesseur", u"Libelle"});
}

void TXiSimulation::DeclarerReferencements() {
  TXiSco<TypeSimulation>::DeclarerReferencements();
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, true);
}

std::vector<uint32_t> TXiSimulation::SimulationsDuProfesseur(uint32_t AProfesseur) {
  TypeSimulation c;
  c.NumeroProfesseur = AProfesseur;
  // Libelle is the second field of the index, so the teacher's simulations come in title order.
  return FIndexProfesseurLibelle->ChercherNumeros(&c, 1);
}

// --- TXiJeuCoefficient

TXiJeuCoefficient::TXiJeuCoefficient(TXiClientServeur_* AClasses, TXiPeriodeNotation* APeriodes)
    : FClasses(AClasses), FPeriodes(APeriodes) {
  // A title is unique within a class and a period, so a class can reuse it in another period. The
  // order of fields serves both the search by class and the search by class and period.
  FIndexClasse = CreerIndex(true, {u"NumeroClasse", u"NumeroPeriodeNotation", u"Libelle"});
  // The period is only the second field of the index above, so a search by period alone needs an
  // index of its own.
  FIndexPeriode = CreerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiJeuCoefficient::DeclarerReferencements() {
  TXiSco<TypeJeuCoefficient>::DeclarerReferencements();
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, false);
  if (FPeriodes) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodes, false);
}

std::vector<uint32_t> TXiJeuCoefficient::JeuxDeLaClasse(uint32_t AClasse) {
  TypeJeuCoefficient c;
  c.NumeroClasse = AClasse;
  return FIndexClasse->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiJeuCoefficient::JeuxDeLaPeriode(uint32_t APeriode) {
  TypeJeuCoefficient c;
  c.NumeroPeriodeNotation = APeriode;
  return FIndexPeriode->ChercherNumeros(&c, 1);
}

uint32_t TXiJeuCoefficient::PeriodeDuJeu(uint32_t AJeu) const {
  // The row is read only after its existence is confirmed, so an unknown set gives 0 instead of an
  // access to a row that is not there.
  return ArticleExiste(AJeu) ? Article(AJeu).NumeroPeriodeNotation : 0;
}

std::vector<uint32_t> TXiJeuCoefficient::JeuxDeLaClassePourPeriode(uint32_t AClasse,
                                                                   uint32_t APeriode) {
  // No return value is used here: the call is given the local APeriode, which then goes into the
  // key, and the caller's variable is untouched. Without a period table the search uses the period
  // as received. JeuxDeLaPeriode has no such step and always searches the number it is given.
  if (FPeriodes) FPeriodes->GetPeriodeDeReference(APeriode);
  TypeJeuCoefficient c;
  c.NumeroClasse = AClasse;
  c.NumeroPeriodeNotation = APeriode;
  // Level 2 fixes class and period and leaves the title free, so all the sets of that pair are
  // returned in title order.
  return FIndexClasse->ChercherNumeros(&c, 2);
}

// --- TXiCoefficientGeneral

TXiCoefficientGeneral::TXiCoefficientGeneral(TXiClientServeur_* AMatieres,
                                             TXiClientServeur_* ASimulations,
                                             TXiClientServeur_* AJeux, TXiClientServeur_* AClasses,
                                             TXiClientServeur_* APeriodes)
    : FMatieres(AMatieres),
      FSimulations(ASimulations),
      FJeux(AJeux),
      FClasses(AClasses),
      FPeriodes(APeriodes) {
  // Unique over the five links together: two coefficients of a subject must differ in at least one
  // of simulation, set, class or period. The other indexes hold subsets or other orders of these
  // fields.
  FIndex[0] = CreerIndex(true, {u"NumeroMatiere", u"NumeroSimulation", u"NumeroJeuCoefficient",
                                u"NumeroClasse", u"NumeroPeriodeNotation"});
  FIndex[1] = CreerIndex(false, {u"NumeroMatiere", u"NumeroSimulation"});
  FIndex[2] = CreerIndex(false, {u"NumeroSimulation", u"NumeroMatiere"});
  // The same five fields as the unique index in another order. A full key therefore still matches
  // one row at most, while the subject alone can be searched with the rows grouped by class.
  FIndex[3] = CreerIndex(false, {u"NumeroMatiere", u"NumeroClasse", u"NumeroJeuCoefficient",
                                 u"NumeroSimulation", u"NumeroPeriodeNotation"});
  FIndex[4] = CreerIndex(
      false, {u"NumeroClasse", u"NumeroMatiere", u"NumeroJeuCoefficient", u"NumeroSimulation"});
  FIndex[5] = CreerIndex(false, {u"NumeroJeuCoefficient", u"NumeroMatiere"});
  FIndex[6] = CreerIndex(false, {u"NumeroPeriodeNotation", u"NumeroClasse"});
}

void TXiCoefficientGeneral::DeclarerReferencements() {
  TXiSco<TypeCoefficientGeneral>::DeclarerReferencements();
  // Class, set and simulation are declared with true; subject and period with false.
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, true);
  if (FJeux) DeclarerReference({u"NumeroJeuCoefficient"}, FJeux, true);
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
  if (FPeriodes) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodes, false);
  if (FSimulations) DeclarerReference({u"NumeroSimulation"}, FSimulations, true);
}

void TXiCoefficientGeneral::ValeursParDefaut(TypeCoefficientGeneral& AEnregistrement) {
  AEnregistrement = TypeCoefficientGeneral();
  // Coefficient is the one field given a value of its own after the reset. The five link numbers
  // have to be set afterwards, since they are part of the unique key.
  AEnregistrement.Coefficient = 0x0100;
}

uint32_t TXiCoefficientGeneral::ChercherCoefficientDeSimulation(uint32_t AMatiere,
                                                                uint32_t ASimulation) {
  TypeCoefficientGeneral c;
  c.NumeroMatiere = AMatiere;
  c.NumeroSimulation = ASimulation;
  // Level 2 is the full key of this index, but the index is not unique. Rows of the same subject
  // and simulation that differ by class, set or period all match, and a single number is returned.
  // Use ChercherCoefficient when the exact row matters.
  return FIndex[1]->Chercher(&c, 2);
}

uint32_t TXiCoefficientGeneral::ChercherCoefficient(uint32_t AMatiere, uint32_t AClasse,
                                                    uint32_t AJeu, uint32_t ASimulation,
                                                    uint32_t APeriode) {
  TypeCoefficientGeneral c;
  c.NumeroMatiere = AMatiere;
  c.NumeroClasse = AClasse;
  c.NumeroJeuCoefficient = AJeu;
  c.NumeroSimulation = ASimulation;
  c.NumeroPeriodeNotation = APeriode;
  // A 0 argument is compared like any other value and does not act as a wildcard. Passing 0 for
  // ASimulation finds only a row whose NumeroSimulation is 0.
  return FIndex[3]->Chercher(&c, 0);
}

std::vector<uint32_t> TXiCoefficientGeneral::CoefficientsDeLaClasse(uint32_t AClasse) {
  TypeCoefficientGeneral c;
  c.NumeroClasse = AClasse;
  // The rows of the class come ordered by subject, then by set, then by simulation.
  return FIndex[4]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::CoefficientsDuJeu(uint32_t AJeu) {
  TypeCoefficientGeneral c;
  c.NumeroJeuCoefficient = AJeu;
  return FIndex[5]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::CoefficientsDeLaMatiere(uint32_t AMatiere) {
  TypeCoefficientGeneral c;
  c.NumeroMatiere = AMatiere;
  // Three indexes start with the subject; this one returns its coefficients grouped by class, then
  // by set.
  return FIndex[3]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::CoefficientsDeLaSimulation(uint32_t ASimulation) {
  TypeCoefficientGeneral c;
  c.NumeroSimulation = ASimulation;
  return FIndex[2]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::CoefficientsDeLaPeriode(uint32_t APeriode) {
  TypeCoefficientGeneral c;
  c.NumeroPeriodeNotation = APeriode;
  // Within the period the rows are ordered by class.
  return FIndex[6]->ChercherNumeros(&c, 1);
}

// --- TXiRelationClasseSimulation

TXiRelationClasseSimulation::TXiRelationClasseSimulation(TXiClientServeur_* ASimulations,
                                                         TXiClientServeur_* AClasses)
    : FSimulations(ASimulations), FClasses(AClasses) {
  // Unique, so a class is attached to a simulation at most once. ClassesDeLaSimulation needs no
  // removal of repeats because of this.
  FIndexClasse = CreerIndex(true, {u"NumeroClasse", u"NumeroSimulation"});
  FIndexSimulation = CreerIndex(false, {u"NumeroSimulation", u"NumeroClasse"});
}

void TXiRelationClasseSimulation::DeclarerReferencements() {
  TXiSco<TypeRelationClasseSimulation>::DeclarerReferencements();
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, false);
  if (FSimulations) DeclarerReference({u"NumeroSimulation"}, FSimulations, false);
}

std::vector<uint32_t> TXiRelationClasseSimulation::RelationsDeLaClasse(uint32_t AClasse) {
  TypeRelationClasseSimulation c;
  c.NumeroClasse = AClasse;
  return FIndexClasse->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationClasseSimulation::RelationsDeLaSimulation(uint32_t ASimulation) {
  TypeRelationClasseSimulation c;
  c.NumeroSimulation = ASimulation;
  return FIndexSimulation->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationClasseSimulation::ClassesDeLaSimulation(uint32_t ASimulation) {
  std::vector<uint32_t> r = RelationsDeLaSimulation(ASimulation);
  // Turns link numbers into class numbers in place. The links arrive ordered by class, so the
  // result is too.
  for (uint32_t& n : r) n = Article(n).NumeroClasse;
  return r;
}

// --- TXiRelationEleveJeuCoefficient

TXiRelationEleveJeuCoefficient::TXiRelationEleveJeuCoefficient(TXiClientServeur_* AEleves,
                                                               TXiClientServeur_* AJeux,
                                                               TXiClientServeur_* APeriodes)
    : FEleves(AEleves), FJeux(AJeux), FPeriodes(APeriodes) {
  // Unique on pupil and period without the set, so a pupil has at most one set in a period. Giving
  // the pupil another set means changing the existing row, not adding a second one.
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"NumeroPeriodeNotation"});
  FIndex[1] = CreerIndex(false, {u"NumeroPeriodeNotation", u"NumeroEleve"});
  FIndex[2] = CreerIndex(false, {u"NumeroJeuCoefficient", u"NumeroEleve"});
}

void TXiRelationEleveJeuCoefficient::DeclarerReferencements() {
  TXiSco<TypeRelationEleveJeuCoefficient>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FJeux) DeclarerReference({u"NumeroJeuCoefficient"}, FJeux, false);
  if (FPeriodes) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodes, false);
}

// The result is the number of the link row, or 0 when there is none. It is not the number of the
// set: that is read from the row's NumeroJeuCoefficient.
uint32_t TXiRelationEleveJeuCoefficient::JeuDeLEleve(uint32_t AEleve, uint32_t APeriode) {
  TypeRelationEleveJeuCoefficient c;
  c.NumeroEleve = AEleve;
  c.NumeroPeriodeNotation = APeriode;
  return FIndex[0]->Chercher(&c, 0);
}

std::vector<uint32_t> TXiRelationEleveJeuCoefficient::JeuxDeLEleve(uint32_t AEleve) {
  TypeRelationEleveJeuCoefficient c;
  c.NumeroEleve = AEleve;
  // Returns link rows as well, one for each period in which the pupil has a set, ordered by
  // period.
  return FIndex[0]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationEleveJeuCoefficient::ElevesDuJeu(uint32_t AJeu) {
  TypeRelationEleveJeuCoefficient c;
  c.NumeroJeuCoefficient = AJeu;
  // These are link numbers, not pupil numbers, ordered by pupil. Unlike ClassesDeLaSimulation, no
  // step here turns them into the rows they point to.
  return FIndex[2]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationEleveJeuCoefficient::ElevesDeLaPeriode(uint32_t APeriode) {
  TypeRelationEleveJeuCoefficient c;
  c.NumeroPeriodeNotation = APeriode;
  // Gives the link rows of the period for all sets together, ordered by pupil. Each pupil appears
  // once at most, by the unique index on pupil and period.
  return FIndex[1]->ChercherNumeros(&c, 1);
}

}  // namespace tessaron
