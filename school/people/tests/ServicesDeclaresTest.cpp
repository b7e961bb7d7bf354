// The services declared in this folder through the harness of the declared
// services: each brings one case, how to fill two valid records of its table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_Grade.h"
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/people/tests/ArticlesProfesseursEssai.h"

namespace tessaron {
namespace services_declares_test {
namespace {

using harnais_services_declares::TRemplir;

// Two teachers that differ in every field a plain operation sets, each
// with a civility, a constraints record and logins of his own.
void RemplirProfesseur(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                       int AVariante) {
  // The rank counts calls over the whole run, not per test, so a name is not repeated when several
  // services use this function. With variant 0 then 1 on the first two calls, the names are
  // Durand1 and Martin2.
  static int LRang = 0;
  const UString s = U(std::to_string(++LRang));
  // The cast is unchecked: the caller must pass a TypeProfesseur, and the pairing rests on the
  // table of cases at the end.
  auto& r = *static_cast<TypeProfesseur*>(ARecord);
  TypeCivilite c;
  b->XiCivilite()->ValeursParDefaut(c);
  c.Nom = u"Civilité " + s;
  // The civility is created in its own table first, because the teacher stores only its number.
  r.NumeroCivilite = ARefs.Creer(b->XiCivilite(), c);
  r.Nom = (AVariante ? u"Martin" : u"Durand") + s;
  r.Prenom = AVariante ? u"Anne" : u"Paul";
  r.AbreviationNom = AVariante ? u"MA" : u"DP";
  r.Infos = AVariante ? u"b" : u"a";
  r.Diplome = AVariante ? u"agrégation" : u"capes";
  r.Commentaire = AVariante ? u"deux" : u"un";
  r.NumeroInsee = AVariante ? u"2" : u"1";
  // One variant has an empty maiden name, so going from one record to the other covers both
  // setting and emptying the field.
  r.NomJeuneFille = AVariante ? u"Petit" : u"";
  r.NUMEN = AVariante ? u"N2" : u"N1";
  r.IDNathan = AVariante ? u"I2" : u"I1";
  r.DateNaissance = AVariante ? 30000 : 29000;
  r.DestinataireInfosGenerales = AVariante != 0;
  r.DestinataireInfosParent = AVariante != 0;
  r.ConsultationCDTAutorisee = AVariante != 0;
  r.ParametresInternet = AVariante ? u"p2" : u"p1";
  // Runs on the caller's record, which need not be in the base yet: the functions below call this
  // one on a local teacher and create it afterwards.
  essai_professeur::CompleterProfesseur(b, r);
}

// A group copy's weekly booking of a room, or a user copy's deletion of
// another room's courses.
void RemplirPrecisionDroit(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                           int AVariante) {
  static int LRang = 0;
  const UString n = U(std::to_string(++LRang));
  auto& r = *static_cast<TypePrecisionDroit*>(ARecord);
  TypeSalle s;
  b->XiSalle()->ValeursParDefaut(s);
  s.Nom = u"Salle " + n;
  // The variant decides the kind of right here and the kind of holder further down, so the two
  // records differ in both.
  r.Genre = AVariante ? GPD_SuppressionCours : GPD_ReservationSalleHebdo;
  // The kind and the number go together: the number is read in the table that the kind names, here
  // the rooms.
  r.Sur = {.Genre = GPDS_Salle, .NumeroSur = ARefs.Creer(b->XiSalle(), s)};
  // Only the holder that the variant needs is created, a user copy for 1 and a group copy for 0,
  // and its kind is set in the same statement as its number.
  if (AVariante) {
    TypeCopieUtilisateur u;
    b->XiCopieUtilisateur()->ValeursParDefaut(u);
    u.Nom = u"Utilisateur " + n;
    r.Pour = {.Genre = GPDP_Utilisateur, .NumeroPour = ARefs.Creer(b->XiCopieUtilisateur(), u)};
  } else {
    TypeCopieGroupeUtilisateur g;
    b->XiCopieGroupeUtilisateur()->ValeursParDefaut(g);
    g.Nom = u"Groupe " + n;
    r.Pour = {.Genre = GPDP_GroupeUtilisateur,
              .NumeroPour = ARefs.Creer(b->XiCopieGroupeUtilisateur(), g)};
  }
}

// Two labels of one reference table, distinct in every test.
UString LibelleUnique(int AVariante) {
  // One counter serves every table that uses these labels. The numbers seen in one table may
  // therefore have gaps, but a label does not come twice: variant 0 then 1 on the first calls
  // gives "Premier 1" and "Second 2".
  static int LRang = 0;
  return (AVariante ? u"Second " : u"Premier ") + U(std::to_string(++LRang));
}

// Two copies of distinct names, bound to no source (the copies of a user
// bound to no group).
void RemplirCopieGroupe(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  static_cast<TypeCopieGroupeUtilisateur*>(ARecord)->Nom = LibelleUnique(AVariante);
}
void RemplirCopieUtilisateur(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  auto& r = *static_cast<TypeCopieUtilisateur*>(ARecord);
  r.Nom = LibelleUnique(AVariante);
  r.Prenom = AVariante ? u"Anne" : u"Paul";
}

void RemplirFonctionPersonnel(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord,
                              int AVariante) {
  auto& r = *static_cast<TypeFonctionPersonnel*>(ARecord);
  r.Nom = LibelleUnique(AVariante);
  // Both kinds are set explicitly, so that the two variants differ in the kind as well as in the
  // name.
  r.GenreFonction = AVariante ? FP_VieScolaire : FP_Direction;
}
void RemplirGrade(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  static_cast<TypeGrade*>(ARecord)->Libelle = LibelleUnique(AVariante);
}
void RemplirPole(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  static_cast<TypePoleDisciplinaire*>(ARecord)->Libelle = LibelleUnique(AVariante);
}

void RemplirDiscipline(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  auto& r = *static_cast<TypeDiscipline*>(ARecord);
  r.Nom = LibelleUnique(AVariante);
  // The name carries the rank and is unique; this label depends on the variant alone and comes
  // back on later calls.
  r.Libelle = AVariante ? u"deux" : u"un";
}
void RemplirDisciplineGEP(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  auto& r = *static_cast<TypeDisciplineGEP*>(ARecord);
  r.Nom = LibelleUnique(AVariante);
  r.Libelle = AVariante ? u"deux" : u"un";
}

// Two rectangles of one teacher's grid, apart in places and weeks.
void RemplirDisponibilite(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                          int AVariante) {
  auto& r = *static_cast<TypeDisponibilite*>(ARecord);
  TypeProfesseur p;
  b->XiProfesseur()->ValeursParDefaut(p);
  // The teacher is filled as a local record and then created, so each call adds a teacher with his
  // own civility and the two variants name different teachers.
  RemplirProfesseur(b, ARefs, &p, AVariante);
  // The number below is meaningful only with this kind, which says that the constraint belongs to
  // a teacher.
  r.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
  r.NumeroArticle = ARefs.Creer(b->XiProfesseur(), p);
  // Places 1 to 2 for one variant and 3 to 5 for the other: the ranges touch but share no place.
  r.PlaceDebut = AVariante ? 3 : 1;
  r.PlaceFin = AVariante ? 5 : 2;
  r.GenreDisponibilite = AVariante ? GD_IndisponibiliteDure : GD_Voeu;
  // Starts from an empty domain, since AjouterIntervalle adds to what is there. The variants then
  // hold 1 to 3 and 4 to 6, again without overlap.
  r.DomaineDisponibilite = TypeDomaine();
  r.DomaineDisponibilite.AjouterIntervalle(AVariante ? 4 : 1, AVariante ? 6 : 3);
}

// A meeting day's own unavailabilities, one day each.
void RemplirDisponibiliteRencontre(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                                   int AVariante) {
  auto& r = *static_cast<TypeDisponibiliteRencontre*>(ARecord);
  TypeSessionRencontre s;
  b->XiSessionRencontre()->ValeursParDefaut(s);
  static int LRang = 0;
  s.Libelle = (AVariante ? u"Printemps " : u"Automne ") + U(std::to_string(++LRang));
  // A session is created on each call, under a label made unique by the rank, so the two records
  // belong to different sessions.
  r.NumeroSessionRencontre = ARefs.Creer(b->XiSessionRencontre(), s);
  r.GenreElement = GR_Session;
  // The element is the session itself, so its number is stored twice and the two fields must stay
  // equal.
  r.NumeroElement = r.NumeroSessionRencontre;
}

// Two ranges of one council, the council and what it needs shared.
void RemplirIndisponibiliteConseil(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                                   int AVariante) {
  auto& r = *static_cast<TypeIndisponibiliteConseil*>(ARecord);
  // The council is not chosen here: the record's required references are left to Completer, and
  // only the places below depend on the variant.
  ARefs.Completer(b->XiIndisponibiliteConseil(), &r);
  // Places 1 to 3 and 6 to 8 leave 4 and 5 free between them, so the two ranges can stand side by
  // side in one council.
  r.PlaceDebut = AVariante ? 6 : 1;
  r.PlaceFin = AVariante ? 8 : 3;
}

// Two ranges of two teachers in one session.
void RemplirIndisponibiliteParticipant(TBaseXiSco* b, TReferencesRequisesEssai& ARefs,
                                       void* ARecord, int AVariante) {
  auto& r = *static_cast<TypeIndisponibiliteParticipantConseil*>(ARecord);
  TypeProfesseur p;
  b->XiProfesseur()->ValeursParDefaut(p);
  RemplirProfesseur(b, ARefs, &p, AVariante);
  r.GenreParticipant = PC_Professeur;
  // The participant is a real teacher created for this call, and is set before Completer so that
  // the call finds him already chosen.
  r.NumeroParticipant = ARefs.Creer(b->XiProfesseur(), p);
  ARefs.Completer(b->XiIndisponibiliteParticipantConseil(), &r);
  r.PlaceDebut = AVariante ? 6 : 1;
  r.PlaceFin = AVariante ? 8 : 3;
}

// Two teachers' exceptions in one class.
void RemplirHorsEquipe(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                       int AVariante) {
  auto& r = *static_cast<TypeHorsEquipePedagogiqueRestreinte*>(ARecord);
  TypeProfesseur p;
  b->XiProfesseur()->ValeursParDefaut(p);
  RemplirProfesseur(b, ARefs, &p, AVariante);
  // Set before Completer, which is left with the references that this function does not choose,
  // such as the class.
  r.NumeroProfesseur = ARefs.Creer(b->XiProfesseur(), p);
  r.EstRemplacant = AVariante != 0;
  ARefs.Completer(b->XiHorsEquipePedagogiqueRestreinte(), &r);
}

// Two teachers' ranks in one room group.
void RemplirPriorite(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord, int AVariante) {
  auto& r = *static_cast<TypePrioriteRessourceGroupeDeSalles*>(ARecord);
  TypeProfesseur p;
  b->XiProfesseur()->ValeursParDefaut(p);
  RemplirProfesseur(b, ARefs, &p, AVariante);
  // The kind tells which table the resource number belongs to; it must stay in step with the
  // teacher created on the next line.
  r.GenreRessource = TypeGenreRessource::Professeur;
  r.NumeroRessource = ARefs.Creer(b->XiProfesseur(), p);
  // Ranks 0 and 1, so the two records do not ask for the same place in the room group.
  r.PrioriteRessource = AVariante ? 1 : 0;
  ARefs.Completer(b->XiPrioriteRessourceGroupeDeSalles(), &r);
}

// Two staff members that differ in every field a plain operation sets,
// each with a civility and logins of his own.
void RemplirPersonnel(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                      int AVariante) {
  static int LRang = 0;
  const UString s = U(std::to_string(++LRang));
  auto& r = *static_cast<TypePersonnel*>(ARecord);
  TypeCivilite c;
  b->XiCivilite()->ValeursParDefaut(c);
  // This counter and the one for teachers both start at 1, so the longer prefix keeps the
  // civilities apart: "Civilité personnel 1" here, "Civilité 1" there.
  c.Nom = u"Civilité personnel " + s;
  r.NumeroCivilite = ARefs.Creer(b->XiCivilite(), c);
  r.Nom = (AVariante ? u"Leroy" : u"Blanc") + s;
  r.Prenom = AVariante ? u"Eva" : u"Luc";
  r.AutoriseSanction = AVariante != 0;
  r.PresidentConseil = AVariante != 0;
  r.DestinataireInfosGenerales = AVariante != 0;
  r.DestinataireInfosParent = AVariante != 0;
  // The two logins are of different kinds and are asked for one by one, so the member does not
  // share one login between both fields.
  r.NumeroAuthentifiant = essai_professeur::AuthentifiantLibre(b, GAut_Nebrix);
  r.NumeroAuthentifiantENT = essai_professeur::AuthentifiantLibre(b, GAut_ENT);
}

// Two historical members with a civility of their own.
void RemplirPersonnelHistorique(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                                int AVariante) {
  static int LRang = 0;
  const UString s = U(std::to_string(++LRang));
  auto& r = *static_cast<TypePersonnelHistorique*>(ARecord);
  TypeCivilite c;
  b->XiCivilite()->ValeursParDefaut(c);
  // The prefix plays the same part as for the staff: each function has its own counter, and the
  // words before the rank are what tell equal ranks apart.
  c.Nom = u"Civilité historique " + s;
  r.NumeroCivilite = ARefs.Creer(b->XiCivilite(), c);
  r.Nom = (AVariante ? u"Roux" : u"Petit") + s;
  r.Prenom = AVariante ? u"Eva" : u"Luc";
}

// Two inspectors with a civility and logins of their own.
void RemplirInspecteur(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                       int AVariante) {
  static int LRang = 0;
  const UString s = U(std::to_string(++LRang));
  auto& r = *static_cast<TypeInspecteurPedagogique*>(ARecord);
  TypeCivilite c;
  b->XiCivilite()->ValeursParDefaut(c);
  // A prefix of its own again, so an inspector's civility cannot bear the name of one made for a
  // teacher or a staff member with the same rank.
  c.Nom = u"Civilité inspecteur " + s;
  r.NumeroCivilite = ARefs.Creer(b->XiCivilite(), c);
  r.Nom = (AVariante ? u"Garnier" : u"Morel") + s;
  r.Prenom = AVariante ? u"Jean" : u"Anne";
  r.NumeroAuthentifiant = essai_professeur::AuthentifiantLibre(b, GAut_Nebrix);
  // The second login is asked for while the first is held only by the record being filled; the
  // differing kind is what separates the two requests.
  r.NumeroAuthentifiantENT = essai_professeur::AuthentifiantLibre(b, GAut_ENT);
}

// Two motives made by users.
void RemplirMotif(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  auto& r = *static_cast<TypeMotifAbsenceRessource*>(ARecord);
  // No rank here: the labels differ between the variants but are the same on each call, so two
  // motives of one variant would share a label.
  r.Libelle = AVariante ? u"Sortie" : u"Stage";
  r.CouleurMotif = AVariante ? 0xFF : 0xFF00;
  // The status is kept per kind of resource; only the teachers' entry is set, and the others stay
  // as the caller gave them.
  r.StatutMotif[TypeGenreRessource::Professeur] = AVariante ? Administratif : Personnel;
  r.StatutDEP = AVariante ? depFormationContinue : depAucun;
}

// Two forecast lines, each of a subject alignment of its own, wishing no
// teacher.
void RemplirProfesseurPrevisionnel(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                                   int AVariante) {
  auto& r = *static_cast<TypeProfesseurPrevisionnel*>(ARecord);
  static int LRang = 0;
  const UString x = U(std::to_string(++LRang));
  TypeMatiere m;
  b->XiMatiere()->ValeursParDefaut(m);
  // The rank goes into the code and the label, so each forecast line brings a subject of its own:
  // PRV1, then PRV2.
  m.Code = u"PRV" + x;
  m.Libelle = u"Prévision " + x;
  TypeAlignementMatierePrevisionnel a;
  b->XiAlignementMatierePrevisionnel()->ValeursParDefaut(a);
  // The order follows the references: the subject must exist before the alignment can name it, and
  // the alignment before the forecast line can.
  a.NumeroMatiere = ARefs.Creer(b->XiMatiere(), m);
  r.NumeroAlignementMatiere = ARefs.Creer(b->XiAlignementMatierePrevisionnel(), a);
  // Called once the alignment is set, so that only the remaining references are left to it.
  ARefs.Completer(b->XiProfesseurPrevisionnel(), &r);
  // The second duration is twice the first, 2/24 against 1/24.
  r.Duree = TypeDuree(AVariante ? 2.0 / 24 : 1.0 / 24);
  // This state and the cause below change together with the variant, so that both differ between
  // the two records.
  r.EtatService = AVariante ? Attribue : NonAttribue;
  r.CauseEchec = AVariante ? cePasDeProfPourMatiere : ceInconnu;
  r.ProfDeLaDiscipline = AVariante != 0;
  r.EstRattache = AVariante != 0;
}

// Two historical teachers, each of a civility of his own.
void RemplirProfesseurHistorique(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                                 int AVariante) {
  static int LRang = 0;
  const UString s = U(std::to_string(++LRang));
  auto& r = *static_cast<TypeProfesseurHistorique*>(ARecord);
  TypeCivilite c;
  b->XiCivilite()->ValeursParDefaut(c);
  // Also a civility, worded differently from the historical staff's "Civilité historique", so
  // equal ranks in the two functions do not give equal names.
  c.Nom = u"Historique " + s;
  r.NumeroCivilite = ARefs.Creer(b->XiCivilite(), c);
  r.Nom = (AVariante ? u"Ancien" : u"Parti") + s;
  r.Prenom = AVariante ? u"Jules" : u"Anne";
}

// Two national teacher copies of the same establishment, each of an
// identifier of its own.
void RemplirProfesseurGEP(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                          int AVariante) {
  static int LRang = 0;
  const UString s = U(std::to_string(++LRang));
  auto& r = *static_cast<TypeProfesseurGEP*>(ARecord);
  // Comes first here, unlike in the functions above: the assignments that follow have the last
  // word on the fields they set.
  ARefs.Completer(b->XiProfesseurGEP(), &r);
  // The identifier is what separates two copies within one establishment, so it carries the rank:
  // GEP1, GEP2 and so on.
  r.NumeroIndividu = u"GEP" + s;
  r.Nom = (AVariante ? u"Martin" : u"Durand") + s;
  r.Prenom = AVariante ? u"Anne" : u"Paul";
  r.Abreviation = AVariante ? u"MA" : u"DP";
  r.Traite = AVariante != 0;
  r.Fonction = AVariante ? u"ENS" : u"DOC";
}

}  // namespace
}  // namespace services_declares_test

namespace harnais_services_declares {

// Gives the harness the function that fills a record for each service, by the service's class
// name. The map is built on the first call and lives until the program ends, so the reference
// stays valid.
const std::map<UString, TRemplir>& CasServicesDeclares() {
  // The keys are plain text that the compiler does not check, so renaming a service class means
  // changing its key too. Services that work on the same records share a function, as the teacher
  // and teacher photo services do. A name entered twice would keep just one of its entries.
  static const std::map<UString, TRemplir> r = {
      {u"TServiceProfesseur", &services_declares_test::RemplirProfesseur},
      {u"TServicePhotoProfesseur", &services_declares_test::RemplirProfesseur},
      {u"TServicePersonnel", &services_declares_test::RemplirPersonnel},
      {u"TServiceInspecteurPedagogique", &services_declares_test::RemplirInspecteur},
      {u"TServiceIntegriteInspecteurPedagogique", &services_declares_test::RemplirInspecteur},
      {u"TServicePhotoPersonnel", &services_declares_test::RemplirPersonnel},
      {u"TServicePersonnelHistorique", &services_declares_test::RemplirPersonnelHistorique},
      {u"TServicePrecisionDroit", &services_declares_test::RemplirPrecisionDroit},
      {u"TServiceCopieGroupeUtilisateur", &services_declares_test::RemplirCopieGroupe},
      {u"TServiceCopieUtilisateur", &services_declares_test::RemplirCopieUtilisateur},
      {u"TServiceProfesseurPrevisionnel", &services_declares_test::RemplirProfesseurPrevisionnel},
      {u"TServiceFonctionPersonnel", &services_declares_test::RemplirFonctionPersonnel},
      {u"TServiceGrade", &services_declares_test::RemplirGrade},
      {u"TServicePoleDisciplinaire", &services_declares_test::RemplirPole},
      {u"TServiceDiscipline", &services_declares_test::RemplirDiscipline},
      {u"TServiceIntegriteDiscipline", &services_declares_test::RemplirDiscipline},
      {u"TServiceDisciplineGEP", &services_declares_test::RemplirDisciplineGEP},
      {u"TServiceDisponibilite", &services_declares_test::RemplirDisponibilite},
      {u"TServiceDisponibiliteRencontre", &services_declares_test::RemplirDisponibiliteRencontre},
      {u"TServiceIndisponibiliteConseil", &services_declares_test::RemplirIndisponibiliteConseil},
      {u"TServiceHorsEquipePedagogiqueRestreinte", &services_declares_test::RemplirHorsEquipe},
      {u"TServicePrioriteRessourceGroupeDeSalles", &services_declares_test::RemplirPriorite},
      {u"TServiceMotifAbsenceRessource", &services_declares_test::RemplirMotif},
      {u"TServiceProfesseurGEP", &services_declares_test::RemplirProfesseurGEP},
      {u"TServiceProfesseurHistorique", &services_declares_test::RemplirProfesseurHistorique},
      {u"TServiceIndisponibiliteParticipantConseil",
       &services_declares_test::RemplirIndisponibiliteParticipant},
  };
  return r;
}

// The path limits this use of the harness to the services of this folder. It stands in the
// harness's namespace, next to the cases defined above.
TS_HARNAIS_SERVICES_DECLARES("school/people/");

}  // namespace harnais_services_declares
}  // namespace tessaron
