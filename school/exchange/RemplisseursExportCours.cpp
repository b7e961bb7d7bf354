/*
 * Fills the export tables for courses, their resources, class councils, absences, cancellations,
 * parent meetings and teacher relations. The columns sit in static lists whose rules receive the
 * row and the context as arguments; RemplirTableDeBase writes rows that are plain records, and
 * TEcrivainTableExportee writes rows that are joined or built. Article numbers serve as join keys
 * in memory, while reference columns write Idents. Council courses share the course table but
 * measure time on their session, so many columns branch on the status. Since the lists outlive a
 * call, their rules must not capture its context or base.
 */
#include "school/exchange/RemplisseursExportCours.h"

#include <cstring>
#include <map>

#include "school/exchange/RemplisseursExport.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_RelationRencontreMatiere.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesVisuCours.h"

namespace tessaron {

// Writes the two bytes of the cause set in memory order, high half of each byte first, so bytes 01
// and 80 read "0180". The result is always four digits, which fit the 8 characters of the
// NONEXPORT column.
UString TexteCausesNonExportation(const TypeInfosComplementairesMalvero& ACauses) {
  // The copy below takes exactly two bytes. A set that grew would lose its further causes without
  // a sign, so the build stops instead.
  static_assert(sizeof(ACauses) == 2);
  uint8_t o[2];
  std::memcpy(o, &ACauses, 2);
  static const char16_t LChiffres[] = u"0123456789ABCDEF";
  UString r;
  for (uint8_t b : o) {
    r += LChiffres[b >> 4];
    r += LChiffres[b & 15];
  }
  return r;
}

namespace {

// These words are exported data, not screen labels: the GENRE columns of the course relations and
// of the absences both take them from here, so a changed word changes both tables. A value outside
// the enumeration falls through to the question marks.
const char16_t* NomGenreRessourceCoursExport(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return u"Professeur";
    case TypeGenreRessource::Groupe:
      return u"Groupe";
    case TypeGenreRessource::Classe:
      return u"Classe";
    case TypeGenreRessource::PartieDivision:
      return u"PartieDivision";
    case TypeGenreRessource::Salle:
      return u"Salle";
  }
  return u"???";
}

// The Ident of a resource in the table of its kind; 0 when none.
double IdentRessourceCoursExport(const TContexteExportTables& c, TypeGenreRessource AGenre,
                                 uint32_t ANumero) {
  // A resource number means something only within the table of its kind, so the kind chooses the
  // table first. A kind for which no table is answered gives 0.
  const TXiClientServeur_* t = c.Base->GetTableDeGenreRessource(AGenre);
  return t ? t->GetIdent(ANumero) : 0;
}

// Shared by the course table and the course-resource table, so that a relation is not exported for
// a course the filter left out.
bool CoursDansFiltreExport(const TContexteExportTables& c, uint32_t ANumero) {
  // Without the establishment filter the test ends here and the query is not run for each course.
  return !c.FiltreEtablissement ||
         c.Base->RequetesCours()->CoursAvecClasseDeEtablissement(ANumero, c.NumeroEtablissement);
}

// The teacher counterpart of CoursDansFiltreExport, used for the teacher-discipline rows; it too
// skips the query when no filter is set.
bool ProfesseurDansFiltreExport(const TContexteExportTables& c, uint32_t ANumero) {
  return !c.FiltreEtablissement || c.Base->RequetesCours()->ProfesseurAvecClasseDeEtablissement(
                                       ANumero, c.NumeroEtablissement);
}

// The minutes from midnight at which a council session's days start.
int32_t DebutSessionCoursExport(const TGrilleMinutesExport& g, const TypeSessionConseil& s) {
  // The session's place is a place of the week grid, so the result still holds the offset of its
  // weekday.
  const int32_t m = PlaceEnMinutesExport(g, s.PlaceRelativeAEdT);
  // The remainder drops the weekday: 4980, which is day 3 at 660, gives 660. A place beyond the
  // week answers -1, whose remainder would be a wrong time, so the start of the grid's day stands
  // in for it.
  return m < 0 ? g.DebutJournee : m % 1440;
}

// DureeParJour is a number of session places, not of minutes, and so serves as the places per day.
// The answer counts from midnight of the session's first day and keeps the -1 of
// PlaceSessionEnMinutesExport.
int32_t PlaceDansSessionCoursExport(const TGrilleMinutesExport& g, const TypeSessionConseil& s,
                                    uint32_t APlace) {
  return PlaceSessionEnMinutesExport(g, s.DateDebut, s.DureeParJour, s.PlacesParSequence,
                                     DebutSessionCoursExport(g, s), APlace);
}

// The weeks in which each normal course is replaced by substitutes, and the
// normal course each substitute replaces.
struct TSubstitutionsCoursExport {
  // Keyed by the article number of the normal course; the weeks of all its substitutes are merged
  // into one set.
  std::map<uint32_t, TypeDomaine> Remplacees;
  // Keyed by the article number of the substitute, for the way back from a replacement to its
  // normal course.
  std::map<uint32_t, uint32_t> NormalDuSubstitut;
  explicit TSubstitutionsCoursExport(TBaseXiSco& ABase) {
    TXiRelationCoursSubstitut& x = *ABase.XiRelationCoursSubstitut();
    TParcoursIndex p = x.DebutParcours();
    for (const TypeRelationCoursSubstitut* r = nullptr; x.ParcoursSuivant(p, r);) {
      // The first relation met for a course creates an empty set, and each further one adds its
      // weeks to it.
      Remplacees[r->NumeroCoursNormal].AjouterDomaine(r->Domaine);
      // A substitute named by several relations keeps the first normal course met in browse order,
      // since emplace leaves an existing entry alone.
      NormalDuSubstitut.emplace(r->NumeroCoursSubstitut, r->NumeroCoursNormal);
    }
  }
};

// A course with what its columns read beyond its record.
struct TCoursExport {
  // The article number, which the filters, the cause map and the joins use as key; the exported
  // identifier is Cours->Ident.
  uint32_t Numero;
  // Borrowed from the browse of the course table and read while the row is being written; the row
  // does not own it.
  const TypeCours* Cours;
  const TypeSessionConseil* Session;  // a council course's session
  // The course's own export status, or that of the normal course it replaces, as
  // RemplirExportCours decides.
  uint8_t TraitementMalvero;
  // The flag of the record, or the result of counting the teachers for a replacement.
  bool CoEnseignement;
};

// The one test that separates council courses from the others in the columns below; PLACE and
// DUREE change unit on it, and many other columns go blank.
bool EstConseilCoursExport(const TCoursExport& c) {
  return c.Cours->StatutCours == TypeStatutCours::ConseilDeClasse;
}

// A column that council courses leave blank.
TRegleValeurExport<TCoursExport> HorsConseilCoursExport(
    std::function<TValeurExport(const TypeCours&, const TContexteExportTables&)> ARegle) {
  // The rule is captured by value because the column list outlives this call. It receives the
  // course record alone, so a column that needs the session or the computed flags must test the
  // status itself, as COENS does.
  return [ARegle](const TCoursExport& c, const TContexteExportTables& x) {
    return EstConseilCoursExport(c) ? TValeurExport() : ARegle(*c.Cours, x);
  };
}

// Combines a reference on the course record with the council test: a normal course without the
// reference exports 0, while a council course leaves the field blank. A reader can thus tell
// "none" from "does not apply".
template <class X>
TRegleValeurExport<TCoursExport> ReferenceCoursExport(uint32_t TypeCours::*AChamp,
                                                      X* (TBaseXiSco::*AXi)() const) {
  // Reference works on TypeCours here, not on TCoursExport; the wrapper below supplies the record
  // from the row.
  const auto r = regles_export::Reference(AChamp, AXi);
  return HorsConseilCoursExport(r);
}

// Turns an enumeration into its exported word by position, so the texts must follow the order of
// the enumeration's values. Inserting a value in the enumeration shifts the words after it unless
// the list is changed too.
TValeurExport TexteParmiCoursExport(size_t AValeur,
                                    std::initializer_list<const char16_t*> ATextes) {
  // A value past the end of the list writes an empty text; it does not read beyond the list, and
  // it is not the same as an absent value, for which the field is not written at all.
  return AValeur < ATextes.size() ? TValeurExport::DeTexte(ATextes.begin()[AValeur])
                                  : TValeurExport::DeTexte(UString());
}

// Builds the column list once, at the first export, and shares it afterwards. The rules therefore
// hold nothing of a particular base and take it from the context given with each row.
const TColonnesExport<TCoursExport>& ColonnesCoursExport() {
  using R = TCoursExport;
  static const TColonnesExport<R> LColonnes = [] {
    TColonnesExport<R> l = {
        {u"IDENT", GCE_Num, 10, u"Identifiant du cours",
         [](const R& c, const TContexteExportTables&) {
           return TValeurExport::DeNombre(c.Cours->Ident);
         }},
        {u"STATUT", GCE_Chaine, 20,
         u"Statut du cours : Enseignement (cours dans l'kiv annuel), Remplacement ou Permanence "
         u"(cours dans l'kiv hebdomadaire), Conseil (conseil de classe)",
         [](const R& c, const TContexteExportTables&) {
           UString t;
           // The label comes from the display query, through an output parameter, so the export
           // shows the same status wording as that query.
           TRequetesVisuCours::LibelleStatutCours(c.Cours->StatutCours, t);
           return TValeurExport::DeTexte(t);
         }},
        {u"ETAT", GCE_Chaine, 10,
         u"Etat du cours : Echec, APoser pour des cours non placés, Impose ou Pose pour des cours "
         u"placés",
         [](const R& c, const TContexteExportTables&) {
           return TexteParmiCoursExport(size_t(c.Cours->Etat),
                                        {u"Echec", u"Impose", u"Pose", u"APoser"});
         }},
        {u"PLACEMN", GCE_Num, 10,
         u"Place du cours en minutes dans la semaine (ou dans son cours père pour un cours fils), "
         u"en "
         u"tenant compte du décalage induit par le premier libelle horaire de la grille. "
         u"Utilisation "
         u"dépéciée",
         HorsConseilCoursExport([](const TypeCours& c, const TContexteExportTables& x) {
           const TGrilleMinutesExport g = TGrilleMinutesExport::DeLaBase(x);
           // A son's place counts from the start of its father, so it takes neither a day offset
           // nor the start of the day. With 30-minute places, place 2 of a son gives 60, whereas
           // place 2 of another course gives 60 plus the start of the day when the first day is
           // worked.
           return TValeurExport::DeNombre(c.Parente == TypeParenteCours::CoursFils
                                              ? PlaceFilsEnMinutesExport(g, c.Place)
                                              : PlaceEnMinutesExport(g, c.Place));
         })},
        {u"DUREEMN", GCE_Num, 10, u"Durée en minutes du cours",
         HorsConseilCoursExport([](const TypeCours& c, const TContexteExportTables& x) {
           // A duration is a plain number of places, so the son's conversion, which only
           // multiplies, fits it; the week conversion would add the start of the day.
           return TValeurExport::DeNombre(
               PlaceFilsEnMinutesExport(TGrilleMinutesExport::DeLaBase(x), c.Duree));
         })},
        {u"PLACE", GCE_Num, 10, u"Indice de la place du cours de la grille horaire KIV",
         [](const R& c, const TContexteExportTables& x) {
           // The unit depends on the status: the raw index in the week grid for an ordinary
           // course, minutes from midnight of the session's first day for a council course.
           if (!EstConseilCoursExport(c)) return TValeurExport::DeNombre(c.Cours->Place);
           // A council course whose session was not found has no scale to convert by, so the field
           // stays blank instead of showing a raw session place.
           if (!c.Session) return TValeurExport();
           return TValeurExport::DeNombre(PlaceDansSessionCoursExport(
               TGrilleMinutesExport::DeLaBase(x), *c.Session, c.Cours->Place));
         }},
        {u"DUREE", GCE_Num, 10, u"Durée en nombre de places du cours",
         [](const R& c, const TContexteExportTables& x) {
           // As for PLACE, the unit depends on the status: grid places for an ordinary course,
           // minutes for a council course.
           if (!EstConseilCoursExport(c)) return TValeurExport::DeNombre(c.Cours->Duree);
           if (!c.Session) return TValeurExport();
           // The session cuts a sequence its own way, so its places cannot use the minutes of a
           // grid place: 6 places at 4 to a 60-minute sequence give 90.
           return TValeurExport::DeNombre(PlacesSessionEnMinutesExport(
               TGrilleMinutesExport::DeLaBase(x), c.Session->PlacesParSequence, c.Cours->Duree));
         }},
        {u"PERIODE", GCE_Chaine, 15, u"Fréquence du cours : semaine A, semaine B, ou semaine AB",
         HorsConseilCoursExport([](const TypeCours& c, const TContexteExportTables&) {
           return TexteParmiCoursExport(size_t(c.Periode),
                                        {u"SemaineA", u"SemaineB", u"SemaineAB", u"SemaineQ"});
         })},
        {u"MATIERE", GCE_Num, 10, u"Matière du cours",
         ReferenceCoursExport(&TypeCours::NumeroMatiere, &TBaseXiSco::XiMatiere)},
        {u"DISCIPLINE", GCE_Num, 10, u"Discipline du cours", {}},
        {u"MODELECT", GCE_Chaine, 2, u"Modalité d'élection du cours",
         HorsConseilCoursExport([](const TypeCours& c, const TContexteExportTables&) {
           // The first value has an empty text, which is written as such for an ordinary course; a
           // council course does not write the field.
           return TexteParmiCoursExport(size_t(c.ModaliteDElection),
                                        {u"", u"S", u"O", u"F", u"N", u"X"});
         })},
        {u"PRESIDENT", GCE_Num, 10, u"Identifiant président (conseil de classe seulement)", {}},
        {u"MODEREPART", GCE_Chaine, 15,
         u"Mode de répartition du cours : pour un cours père, mode de répartition de ses fils",
         HorsConseilCoursExport([](const TypeCours& c, const TContexteExportTables&) {
           return TexteParmiCoursExport(
               size_t(c.ModeRepartition),
               {u"", u"Simple", u"Alterne", u"SimpleQ", u"AlterneQ", u"Personnalise"});
         })},
        {u"PARENTE", GCE_Chaine, 15, u"Type de parente du cours : simple, père ou fils",
         HorsConseilCoursExport([](const TypeCours& c, const TContexteExportTables&) {
           // The first kind of course, neither father nor son, exports an empty text, although the
           // column's description calls it simple.
           return TexteParmiCoursExport(size_t(c.Parente), {u"", u"Pere", u"Fils"});
         })},
        {u"COENS", GCE_Num, 1, u"Co-enseignant",
         [](const R& c, const TContexteExportTables&) {
           // Reads the flag of the row, not that of the record, because a replacement may have it
           // set from its teachers.
           return EstConseilCoursExport(c) ? TValeurExport()
                                           : TValeurExport::DeLogique(c.CoEnseignement);
         }},
        {u"COURSPERE", GCE_Num, 10, u"Pour un cours fils : identifiant de son père",
         ReferenceCoursExport(&TypeCours::NumeroCoursPere, &TBaseXiSco::XiCours)},
        {u"ALTERNANCE", GCE_Num, 10, u"Alternance du cours",
         ReferenceCoursExport(&TypeCours::NumeroAlternance, &TBaseXiSco::XiAlternance)},
        {u"MODALITE", GCE_Num, 10, u"Modalité du cours",
         ReferenceCoursExport(&TypeCours::NumeroModalite, &TBaseXiSco::XiModalite)},
        {u"SITE", GCE_Num, 10, u"Site du cours",
         ReferenceCoursExport(&TypeCours::NumeroSite, &TBaseXiSco::XiSite)},
        {u"PONDERAT", GCE_Num, 10, u"Pondération du cours",
         ReferenceCoursExport(&TypeCours::NumeroPonderation, &TBaseXiSco::XiPonderation)},
        {u"LIBELLE", GCE_Num, 10, u"Libellé du cours",
         ReferenceCoursExport(&TypeCours::NumeroLibelle, &TBaseXiSco::XiLibelleCours)},
        {u"INTERCLAS", GCE_Num, 1, u"Inter-classe du cours",
         HorsConseilCoursExport([](const TypeCours& c, const TContexteExportTables&) {
           return TValeurExport::DeLogique(c.AvecInterClasse);
         })},
        {u"FILSVOLAT", GCE_Num, 1,
         u"Si ce flag est à vrai, alors la position des cours fils est figé par rapport au cours "
         u"père",
         HorsConseilCoursExport([](const TypeCours& c, const TContexteExportTables&) {
           // The flag is exported for a father course alone; a simple course or a son leaves the
           // field blank instead of writing 0.
           return c.Parente == TypeParenteCours::CoursPere
                      ? TValeurExport::DeLogique(c.CoursFilsVolatiles)
                      : TValeurExport();
         })},
        {u"TRAITAF", GCE_Num, 1,
         u"Flag \"Créer service de notation\"/\"montrer dans l'emploi du temps\"",
         [](const R& c, const TContexteExportTables&) {
           // Exports the status as its number. It comes from the row, so a replacement shows the
           // status of the course it replaces.
           return EstConseilCoursExport(c) ? TValeurExport()
                                           : TValeurExport::DeNombre(c.TraitementMalvero);
         }},
        {u"NONEXPORT", GCE_Chaine, 8, u"Causes de non exportation du cours",
         [](const R& c, const TContexteExportTables& x) {
           // The cause map is optional in the context. When it is not supplied, every course
           // leaves the field blank, just as a course without a cause does.
           if (EstConseilCoursExport(c) || !x.Causes) return TValeurExport();
           // The map is keyed by the article number of the course, not by its Ident.
           const auto i = x.Causes->find(c.Numero);
           return i == x.Causes->end()
                      ? TValeurExport()
                      : TValeurExport::DeTexte(TexteCausesNonExportation(i->second));
         }},
        {u"ID_COURS", GCE_Num, 10,
         u"Permet d'identifier les cours issus du fractionnement d'un cours commun",
         [](const R& c, const TContexteExportTables&) {
           return TValeurExport::DeNombre(c.Cours->Ident);
         }},
    };
    // Adds D_1 to D_52, one column per week. Council courses fill them too, since the weeks are
    // read from the record without the status test.
    AjouterColonnesSemaines<R>(
        l, u"D_", u"Semaine du calendrier dont le cours fait partie",
        [](const R& c, const TContexteExportTables&) { return c.Cours->DomaineCours; });
    return l;
  }();
  return LColonnes;
}

}  // namespace

// Loads what the rows need from other tables first, then browses the courses once and joins in
// memory. The maps are local and outlive the writer's loop, which the session pointers placed in
// the rows depend on.
void RemplirExportCours(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  TBaseXiSco& b = *AContexte.Base;
  // Read in one pass beforehand, so that finding the normal course of a replacement does not
  // browse the relations again for each course.
  const TSubstitutionsCoursExport LSubstitutions(b);
  // The session of each council course.
  std::map<uint32_t, TypeSessionConseil> LSessions;
  {
    TXiConseilDeClasse& x = *b.XiConseilDeClasse();
    TParcoursIndex p = x.DebutParcours();
    for (const TypeConseilDeClasse* r = nullptr; x.ParcoursSuivant(p, r);) {
      // Reads the session into a local copy, which the map then keeps. A council whose session
      // cannot be read adds nothing, and its course later leaves PLACE and DUREE blank.
      TypeSessionConseil s;
      if (b.XiSessionConseil()->Lire(r->NumeroSession, s)) LSessions.emplace(r->NumeroCours, s);
    }
  }
  // The teachers' relations of each course.
  std::map<uint32_t, std::vector<TypeDomaine>> LProfesseurs;
  {
    // Collects the week set of every teacher relation by course. The other kinds of resource play
    // no part in the co-teaching count.
    TXiRelationCoursRessource& x = *b.XiRelationCoursRessource();
    TParcoursIndex p = x.DebutParcours();
    for (const TypeRelationCoursRessource* r = nullptr; x.ParcoursSuivant(p, r);)
      if (r->GenreRessource == TypeGenreRessource::Professeur)
        LProfesseurs[r->NumeroCours].push_back(r->DomaineRelation);
  }
  // Creating the writer adds the fields and starts the table, so it has to come before the first
  // row; with no course kept, the table still has its columns.
  TEcrivainTableExportee<TCoursExport> e(ATable, AContexte, ColonnesCoursExport());
  TXiCours& x = *b.XiCours();
  TParcoursIndex p = x.DebutParcours();
  for (const TypeCours* r = nullptr; x.ParcoursSuivant(p, r);) {
    // The article number belongs to the browse position, not to the record, so it is taken from
    // there; every map above is keyed by it.
    const uint32_t n = p.NumeroCourant;
    if (!CoursDansFiltreExport(AContexte, n)) continue;
    // The row starts with the record's own status and co-teaching flag and without a session; the
    // steps below replace these where other tables say more.
    TCoursExport c{n, r, nullptr, uint8_t(r->StatusExportationMalVero), r->CoEnseignement};
    // Points into the map, whose entries stay in place while the loop runs.
    if (const auto s = LSessions.find(n); s != LSessions.end()) c.Session = &s->second;
    // Courses of the year's timetable keep their own status. For the other statuses, the status of
    // the normal course is taken when a relation names one and its record still exists; otherwise
    // the course's own value stays.
    if (r->StatutCours != TypeStatutCours::EnseignementNormal &&
        r->StatutCours != TypeStatutCours::EnseignementHistorique)
      if (const auto s = LSubstitutions.NormalDuSubstitut.find(n);
          s != LSubstitutions.NormalDuSubstitut.end())
        if (const TypeCours* nominal = x.TrouverArticle(s->second))
          c.TraitementMalvero = uint8_t(nominal->StatusExportationMalVero);
    // A replacement with two teachers in one of its alternation's week sets.
    if (!c.CoEnseignement && r->StatutCours == TypeStatutCours::EnseignementRemplacement) {
      // May be null, when the replacement names no alternation; the course's own weeks then take
      // its place below.
      const TypeAlternance* a = b.XiAlternance()->TrouverArticle(r->NumeroAlternance);
      // A course without a teacher relation gets an empty list here and so counts zero teachers.
      const auto& profs = LProfesseurs[n];
      // Tries the alternation's weeks and then the course's own weeks. The count restarts for each
      // set, and one set with two teachers is enough.
      for (const TypeDomaine& d : {a ? a->DomaineAlternance : r->DomaineCours, r->DomaineCours}) {
        int32_t k = 0;
        // A teacher counts when the weeks of the relation meet the set tried; a relation without
        // any week counts as covering all of them. Teachers are compared with the set and not with
        // each other: weeks 1 to 10 and 11 to 20 both meet a set of 1 to 20 and give 2.
        for (const TypeDomaine& dp : profs)
          if (!(dp * d).EstVide() || dp.EstVide()) ++k;
        // Accumulates over the two sets, so a second set with fewer teachers does not undo the
        // first.
        c.CoEnseignement |= k >= 2;
      }
    }
    e.EcrireLigne(c);
  }
}

// Writes one row per relation between a course and a resource, joined with its course, because
// several columns and the filter depend on the course and not on the relation alone.
void RemplirExportRelationCours(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  // Both pointers are borrowed for the time of one row. The columns read Cours without testing it,
  // so a row must not be built with a null course.
  struct TRelation {
    const TypeRelationCoursRessource* Relation;
    const TypeCours* Cours;
  };
  using R = TRelation;
  // Blanks a column for council courses, as HorsConseilCoursExport does for the course table. The
  // inner rule is copied into the result, so the static list does not depend on this local helper
  // after its first use.
  auto HorsConseil = [](std::function<TValeurExport(const R&, const TContexteExportTables&)> f) {
    return [f](const R& r, const TContexteExportTables& c) {
      return r.Cours->StatutCours == TypeStatutCours::ConseilDeClasse ? TValeurExport() : f(r, c);
    };
  };
  static const TColonnesExport<R> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la relation cours-ressource",
       [](const R& r, const TContexteExportTables&) {
         return TValeurExport::DeNombre(r.Relation->Ident);
       }},
      {u"RESSOURCE", GCE_Num, 10, u"Identifiant de la ressource",
       [](const R& r, const TContexteExportTables& c) {
         // The number is resolved in the table of the relation's kind, so RESSOURCE can be read
         // only together with GENRE: the same Ident may occur under two kinds.
         return TValeurExport::DeNombre(
             IdentRessourceCoursExport(c, r.Relation->GenreRessource, r.Relation->NumeroRessource));
       }},
      {u"GENRE", GCE_Chaine, 15,
       u"Genre de la ressource : Professeur, Groupe, Classe,PartieDivision, Salle",
       [](const R& r, const TContexteExportTables&) {
         return TValeurExport::DeTexte(NomGenreRessourceCoursExport(r.Relation->GenreRessource));
       }},
      {u"COURS", GCE_Num, 10, u"Identifiant du cours",
       [](const R& r, const TContexteExportTables&) {
         return TValeurExport::DeNombre(r.Cours->Ident);
       }},
      {u"NOMGROUPE", GCE_Chaine, 16, u"Nom du groupe précisé pour le professeur",
       HorsConseil([](const R& r, const TContexteExportTables&) {
         return TValeurExport::DeTexte(r.Relation->NomGroupe);
       })},
      {u"MATIERE", GCE_Num, 10, u"Identifiant de la matière précisée pour le professeur",
       HorsConseil([](const R& r, const TContexteExportTables& c) {
         // A son course gives its own subject; for any other course the subject is the one set on
         // the relation, which can differ from one teacher to the next.
         const uint32_t m = r.Cours->Parente == TypeParenteCours::CoursFils
                                ? r.Cours->NumeroMatiere
                                : r.Relation->NumeroMatiere;
         return TValeurExport::DeNombre(c.Base->XiMatiere()->GetIdent(m));
       })},
      {u"ALTERNANCE", GCE_Num, 10, u"Identifiant de l'alternance précisée pour le professeur",
       HorsConseil([](const R& r, const TContexteExportTables& c) {
         return TValeurExport::DeNombre(
             c.Base->XiAlternance()->GetIdent(r.Relation->NumeroAlternance));
       })},
      {u"PONDERAT", GCE_Num, 10, u"Identifiant de pondération précisée pour le professeur",
       HorsConseil([](const R& r, const TContexteExportTables& c) {
         return TValeurExport::DeNombre(
             c.Base->XiPonderation()->GetIdent(r.Relation->NumeroPonderation));
       })},
      {u"OBLIGAT", GCE_Num, 1,
       u"Conseils seulement : Statut de présence obligatoire de la ressource",
       [](const R& r, const TContexteExportTables&) {
         // The reverse of the columns above: filled for councils, 1 when the resource must attend
         // and 0 otherwise, and blank for other courses.
         return r.Cours->StatutCours == TypeStatutCours::ConseilDeClasse
                    ? TValeurExport::DeLogique(r.Relation->RessourceObligatoire)
                    : TValeurExport();
       }},
  };
  TBaseXiSco& b = *AContexte.Base;
  TEcrivainTableExportee<R> e(ATable, AContexte, LColonnes);
  TXiRelationCoursRessource& x = *b.XiRelationCoursRessource();
  TParcoursIndex p = x.DebutParcours();
  for (const TypeRelationCoursRessource* r = nullptr; x.ParcoursSuivant(p, r);) {
    // A relation whose course no longer exists is dropped here, which is what lets the columns use
    // the course untested.
    const TypeCours* c = b.XiCours()->TrouverArticle(r->NumeroCours);
    // The null test comes first, and the establishment query then runs only for a course that
    // exists.
    if (c && CoursDansFiltreExport(AContexte, r->NumeroCours)) e.EcrireLigne({r, c});
  }
}

// A plain copy of identifier and label, one row per record in browse order. The notation periods
// are not filtered by establishment.
void RemplirExportPeriodeNotation(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypePeriodeNotation;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la période de notation", Ident<T>()},
      {u"LIBELLE", GCE_Chaine, 20, u"Libellé de la période de notation", Texte(&T::Libelle)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiPeriodeNotation(), LColonnes);
}

// Exports the sessions with their times in minutes, while PLACEPARH and PLDSSESS stay in places,
// so a reader can still relate the two scales.
void RemplirExportSessionConseil(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeSessionConseil;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la session de conseils de classe", Ident<T>()},
      {u"LIBELLE", GCE_Chaine, 40, u"Libellé de la session de conseils de classe",
       Texte(&T::Libelle)},
      {u"DATEDEBUT", GCE_Date, 8, u"Date de début de la session de conseils de classe",
       Date(&T::DateDebut)},
      {u"DATEFIN", GCE_Date, 8, u"Date de fin de la session de conseils de classe",
       Date(&T::DateFin)},
      {u"PLACEEDT", GCE_Num, 10, u"Place du début de la session en minutes dans une journée",
       [](const T& s, const TContexteExportTables& c) {
         // The result counts from the start of the grid's week and so includes the weekday's
         // offset: a place on day 1 at 480 gives 1920. It is -1 for a place beyond the week.
         return TValeurExport::DeNombre(
             PlaceEnMinutesExport(TGrilleMinutesExport::DeLaBase(c), s.PlaceRelativeAEdT));
       }},
      {u"PLACEPARH", GCE_Num, 6, u"Place par sequences de la session du conseils de classe",
       Nombre(&T::PlacesParSequence)},
      {u"DUREEPARJ", GCE_Num, 10, u"Durée par jour en minutes de la session de conseils de classe",
       [](const T& s, const TContexteExportTables& c) {
         // The daily length is stored in session places and converted by the session's own
         // division: 16 places at 4 to a 60-minute sequence give 240.
         return TValeurExport::DeNombre(PlacesSessionEnMinutesExport(
             TGrilleMinutesExport::DeLaBase(c), s.PlacesParSequence, s.DureeParJour));
       }},
      {u"JDSSESSION", GCE_Num, 2, u"Nombre de jours compris dans une session de conseils de Classe",
       Nombre(&T::JoursDansSession)},
      {u"PLDSSESS", GCE_Num, 6, u"Nombre de places dans la session de conseils de classe",
       Nombre(&T::PlacesDansSession)},
      {u"PERSESSCON", GCE_Num, 10, u"Identifiant de la Période de Notation",
       Reference(&T::NumeroPeriodeNotation, &TBaseXiSco::XiPeriodeNotation)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiSessionConseil(), LColonnes);
}

// Links each council to its session and to its course by Ident, which match the IDENT columns of
// those two tables. A missing session or course gives 0, and the councils are not filtered by
// establishment.
void RemplirExportConseilDeClasse(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeConseilDeClasse;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du conseil de classe", Ident<T>()},
      {u"SESSION", GCE_Num, 10, u"Identifiant de session de conseils de classe",
       Reference(&T::NumeroSession, &TBaseXiSco::XiSessionConseil)},
      {u"COURS", GCE_Num, 10, u"Identifiant du cours du conseil de classe",
       Reference(&T::NumeroCours, &TBaseXiSco::XiCours)},
      {u"CLOTURE", GCE_Date, 8, u"Date de clôture des notes du conseil de classe",
       Date(&T::ClotureNotes)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiConseilDeClasse(), LColonnes);
}

// Exports the time labels of the council sessions. Each row has to find its session again, because
// the place of a label can be converted only with the session's start date and its places per day.
void RemplirExportHoraireSession(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeHoraireSession;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de l'horaire de la session de conseils de classe",
       Ident<T>()},
      {u"SESSION", GCE_Num, 10, u"Identifiant session de conseil de classe",
       Reference(&T::NumeroSession, &TBaseXiSco::XiSessionConseil)},
      {u"LIBELLE", GCE_Chaine, 6, u"Libellé de l'horaire",
       [](const T& h, const TContexteExportTables&) {
         // The stored time is turned into text by the table class of the grid's own time labels,
         // so both kinds of label share one format.
         UString t;
         TXiLibelleHoraire::TexteDeHoraire(h.Horaire, t);
         return TValeurExport::DeTexte(t);
       }},
      {u"PLACEDSJ", GCE_Num, 10, u"Place dans le jour de l'horaire",
       [](const T& h, const TContexteExportTables& c) {
         const TypeSessionConseil* s = c.Base->XiSessionConseil()->TrouverArticle(h.NumeroSession);
         // A label without its session writes -1, the value the place conversions use for a place
         // that does not exist, and not 0, which would read as midnight.
         if (!s) return TValeurExport::DeNombre(-1);
         // Uses the same conversion as the PLACE column of council courses, so the two can be
         // compared directly. A place within the first day gives minutes from midnight.
         return TValeurExport::DeNombre(
             PlaceDansSessionCoursExport(TGrilleMinutesExport::DeLaBase(c), *s, h.PlaceDansJour));
       }},
      {u"POSPLAGE", GCE_Chaine, 10, u"Position de la plage de l'horaire",
       [](const T& h, const TContexteExportTables&) {
         return TexteParmiCoursExport(size_t(h.PositionPlage), {u"Debut", u"Fin"});
       }},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiHoraireSession(), LColonnes);
}

// Exports who is called to each council. The participants live in several tables, so CONVOQUE is
// to be read with GENRE, like the resource of a course relation.
void RemplirExportConvocation(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeConvocationConseil;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la convocation au conseil de classe", Ident<T>()},
      {u"CONSEIL", GCE_Num, 10, u"Identifiant du conseil de classe",
       Reference(&T::NumeroConseil, &TBaseXiSco::XiConseilDeClasse)},
      {u"GENRE", GCE_Chaine, 15, u"Genre du participant concerné par le conseil de classe",
       [](const T& r, const TContexteExportTables&) {
         return TexteParmiCoursExport(size_t(r.GenreConvoque),
                                      {u"President", u"Eleve", u"Responsable", u"AutrePersonnel"});
       }},
      {u"CONVOQUE", GCE_Num, 10, u"Identifiant du participant au conseil de classe",
       [](const T& r, const TContexteExportTables& c) {
         // The kind of participant selects the table in which the number is resolved; without a
         // table the Ident is 0.
         const TXiClientServeur_* t = c.Base->GetTableDeGenreConvocationConseil(r.GenreConvoque);
         return TValeurExport::DeNombre(t ? t->GetIdent(r.NumeroConvoque) : 0);
       }},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiConvocationConseil(), LColonnes);
}

// Copies the start and end date of each holiday record; a holiday of several days stays one row.
void RemplirExportJourFerie(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeJourFerie;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant du jour férié", Ident<T>()},
      {u"DEBUT", GCE_Date, 8, u"Début du jour férié", Date(&T::DateDebut)},
      {u"FIN", GCE_Date, 8, u"Fin du jour férié", Date(&T::DateFin)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiJourFerie(), LColonnes);
}

// Exports the absence reasons with one column per kind of resource, since the use of a reason is
// set separately for each kind.
void RemplirExportMotifDAbsence(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeMotifAbsenceRessource;
  // Makes the rule for one kind of resource. The kind is captured by value, so each of the five
  // columns keeps its own after this helper is gone.
  auto Usage = [](TypeGenreRessource AGenre) {
    return [AGenre](const T& r, const TContexteExportTables&) {
      // The words follow the order of the status values; the first one is written out as "Aucun",
      // so a reason unused for a kind is not blank.
      return TexteParmiCoursExport(
          size_t(r.StatutMotif[AGenre]),
          {u"Aucun", u"Administratif", u"Personnel", u"Accompagnateur", u"Eleve"});
    };
  };
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant des motifs d'absences", Ident<T>()},
      {u"MOTIF", GCE_Chaine, 15, u"Motif d'absences des professeurs",
       Usage(TypeGenreRessource::Professeur)},
      {u"MOTIFCL", GCE_Chaine, 15, u"Motifs d'absences des classes",
       Usage(TypeGenreRessource::Classe)},
      {u"MOTIFGR", GCE_Chaine, 15, u"Motifs d'absences des groupes",
       Usage(TypeGenreRessource::Groupe)},
      {u"MOTIFPA", GCE_Chaine, 15, u"Motifs d' absences des parties",
       Usage(TypeGenreRessource::PartieDivision)},
      {u"MOTIFSA", GCE_Chaine, 15, u"Motifs d' absences des salles",
       Usage(TypeGenreRessource::Salle)},
      {u"LIBELLE", GCE_Chaine, 25, u"Libellé des motifs d'absences", Texte(&T::Libelle)},
      {u"COULEUR", GCE_Num, 10, u"Couleur des motifs d'absences", Nombre(&T::CouleurMotif)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiMotifAbsenceRessource(), LColonnes);
}

// Exports the absences with start and end in minutes. The columns DEBUT and FIN share one rule, so
// both ends are measured in the same way.
void RemplirExportAbsence(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeAbsenceRessource;
  // Makes the rule for one of the two place fields; the field is chosen when the list is built,
  // and the grid is read from the base for each row.
  auto Minutes = [](uint32_t T::*AChamp) {
    return [AChamp](const T& r, const TContexteExportTables& c) {
      const uint32_t p = r.*AChamp;
      // A place too large for a signed 32-bit number is not taken as a position and gives 0
      // minutes.
      if (p > uint32_t(INT32_MAX)) return TValeurExport::DeNombre(0);
      // Places are counted without a break from the start of the year, so neither a day offset nor
      // the start of the day is added: place 250 with 30-minute places gives 7500. The product is
      // made in floating point, so it cannot wrap.
      return TValeurExport::DeNombre(double(p) * TGrilleMinutesExport::DeLaBase(c).MinutesParPlace);
    };
  };
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiants de l'absence", Ident<T>()},
      {u"RESSOURCE", GCE_Num, 10, u"Ressource de l'absence",
       [](const T& r, const TContexteExportTables& c) {
         return TValeurExport::DeNombre(
             IdentRessourceCoursExport(c, r.GenreRessource, r.NumeroRessource));
       }},
      {u"GENRE", GCE_Chaine, 15, u"Genre de l'absence",
       [](const T& r, const TContexteExportTables&) {
         return TValeurExport::DeTexte(NomGenreRessourceCoursExport(r.GenreRessource));
       }},
      {u"MOTIF", GCE_Num, 10, u"Motif de l'absence",
       Reference(&T::NumeroMotif, &TBaseXiSco::XiMotifAbsenceRessource)},
      {u"DEBUT", GCE_Num, 10,
       u"Début de l'absence, en minutes, à compter de la première place de la première semaine de "
       u"l'année. Basé sur une semaine de 7 jours",
       Minutes(&T::PlaceDebut)},
      {u"FIN", GCE_Num, 10, u"Fin de l'absence, selon le même formatage.", Minutes(&T::PlaceFin)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiAbsenceRessource(), LColonnes);
}

// Merges two sources into one table: the recorded cancellations first, then one row for each
// course replaced by substitutes. CAUSE tells them apart.
void RemplirExportAnnulationCours(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  // A built row, since the two sources have no record type in common. Cours is an article number,
  // and the column turns it into an Ident.
  struct TAnnulation {
    int32_t Ident;
    uint32_t Cours;
    // Holds either the Ident of an absence or one of the codes from 0 down to -4.
    double Cause;
    TypeDomaine Semaines;
  };
  using R = TAnnulation;
  static const TColonnesExport<R> LColonnes = [] {
    TColonnesExport<R> l = {
        {u"IDENT", GCE_Num, 10, u"Identifiant de L'annulation d'un cours",
         [](const R& a, const TContexteExportTables&) { return TValeurExport::DeNombre(a.Ident); }},
        {u"COURS", GCE_Num, 10, u"Identifiant du cours qui a été annulé",
         [](const R& a, const TContexteExportTables& c) {
           return TValeurExport::DeNombre(c.Base->XiCours()->GetIdent(a.Cours));
         }},
        {u"CAUSE", GCE_Num, 10, u"Cause de l'annulation d'un cours",
         [](const R& a, const TContexteExportTables&) { return TValeurExport::DeNombre(a.Cause); }},
    };
    AjouterColonnesSemaines<R>(l, u"D_", u"Semaine où le cours a été annulé",
                               [](const R& a, const TContexteExportTables&) { return a.Semaines; });
    return l;
  }();
  TBaseXiSco& b = *AContexte.Base;
  TEcrivainTableExportee<R> e(ATable, AContexte, LColonnes);
  // Numbers the rows across both sources, because a replaced course has no cancellation record to
  // take an Ident from. The numbers follow the browse order and hold for one export.
  int32_t LIdent = 0;
  TXiAnnulationCours& x = *b.XiAnnulationCours();
  TParcoursIndex p = x.DebutParcours();
  for (const TypeAnnulationCours* r = nullptr; x.ParcoursSuivant(p, r);) {
    // Kept when the cause is none of those listed below, so such a row is still exported and can
    // be recognised.
    double LCause = -4;
    switch (r->GenreCauseAnnulation) {
      case cacAbsence:
        // Gives the absence's Ident, which leads to the IDENT column of the absence table. The
        // other causes have no record to point to and use zero or a negative code.
        LCause = b.XiAbsenceRessource()->GetIdent(r->NumeroCauseAnnulation);
        break;
      case cacManuelle:
        LCause = 0;
        break;
      case cacPourFairePlace:
        LCause = -1;
        break;
      case cacTemporaire:
        LCause = -2;
        break;
      default:
        break;
    }
    // Advances the counter before use, so the first row of the table is 1.
    e.EcrireLigne({++LIdent, r->NumeroCours, LCause, r->DomaineAnnulation});
  }
  // The second source: a course replaced in some weeks does not take place itself in those weeks,
  // so they are exported as a cancellation with cause -3.
  const TSubstitutionsCoursExport LSubstitutions(b);
  TParcoursIndex q = b.XiCours()->DebutParcours();
  for (const TypeCours* c = nullptr; b.XiCours()->ParcoursSuivant(q, c);) {
    // Council courses are left out of the replacement rows, whatever the relations say.
    if (c->StatutCours == TypeStatutCours::ConseilDeClasse) continue;
    const auto s = LSubstitutions.Remplacees.find(q.NumeroCourant);
    // The weeks of all substitutes of a course are already merged, so a course gives at most one
    // row here. A course whose relations hold no week gives none.
    if (s != LSubstitutions.Remplacees.end() && !s->second.EstVide())
      e.EcrireLigne({++LIdent, q.NumeroCourant, -3, s->second});
  }
}

// Exports each link between a normal course and its substitute with its own weeks.
// RemplirExportAnnulationCours merges these same weeks by normal course, so the detail per
// substitute is found here.
void RemplirExportRelationCoursSubstitut(IExportTable& ATable,
                                         const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRelationCoursSubstitut;
  static const TColonnesExport<T> LColonnes = [] {
    TColonnesExport<T> l = {
        {u"IDENT", GCE_Num, 10,
         u"Identifiant de la relation entre le cours normal et le cours substitut", Ident<T>()},
        {u"CRSNORM", GCE_Num, 10, u"Identifiant cours normal",
         Reference(&T::NumeroCoursNormal, &TBaseXiSco::XiCours)},
        {u"CRSSUBST", GCE_Num, 10, u"Identifiant cours substitut",
         Reference(&T::NumeroCoursSubstitut, &TBaseXiSco::XiCours)},
    };
    // Gives the weeks of this one relation, not those of the normal course as a whole.
    AjouterColonnesSemaines<T>(l, u"D_", u"Semaine où le cours a été substitué",
                               [](const T& r, const TContexteExportTables&) { return r.Domaine; });
    return l;
  }();
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiRelationCoursSubstitut(), LColonnes);
}

// Exports the course labels with a separate text for each kind of viewer; the text for teachers
// appears in both LIBELLE and LIBELPROF.
void RemplirExportEtiquetteCours(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeEtiquetteCours;
  // Makes the rule that reads the text meant for one kind of viewer. The kind is captured by
  // value, because the static list keeps the rule.
  auto Libelle = [](TypeGenreRessource AGenre) {
    return [AGenre](const T& r, const TContexteExportTables&) {
      return TValeurExport::DeTexte(r.Libelles[AGenre]);
    };
  };
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de l'étiquette des cours", Ident<T>()},
      {u"ORIGCREAT", GCE_Num, 3, u"Origine de création de l'étiquette des cours",
       Nombre(&T::OrigineCreation)},
      {u"CODE", GCE_Chaine, 2, u"Code de l'étiquette des cours", Texte(&T::Code)},
      {u"RAISON", GCE_Chaine, 40, u"Raison de l'étiquette des cours", Texte(&T::Raison)},
      {u"LIBELLE", GCE_Chaine, 40,
       u"Libellé par défaut = Libellé vu par un professeur : laissé pour compatibilité",
       Libelle(TypeGenreRessource::Professeur)},
      {u"LIBELPROF", GCE_Chaine, 40, u"Libellé vu par un professeur",
       Libelle(TypeGenreRessource::Professeur)},
      {u"LIBELCLASS", GCE_Chaine, 40, u"Libellé vu par une classe",
       Libelle(TypeGenreRessource::Classe)},
      {u"LIBELSALLE", GCE_Chaine, 40, u"Libellé vu par une salle",
       Libelle(TypeGenreRessource::Salle)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiEtiquetteCours(), LColonnes);
}

// Here a row stands for one course, one label and one week, so the week is a plain number and not
// a set of week columns.
void RemplirExportRelationCoursEtiquette(IExportTable& ATable,
                                         const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRelationCoursEtiquette;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la relation", Ident<T>()},
      {u"COURS", GCE_Num, 10, u"Identifiant du cours",
       Reference(&T::NumeroCours, &TBaseXiSco::XiCours)},
      {u"ETIQUETTE", GCE_Num, 10, u"Identrifiant de l'étiquette",
       Reference(&T::NumeroEtiquetteCours, &TBaseXiSco::XiEtiquetteCours)},
      {u"SEMAINE", GCE_Num, 6, u"Numéro de semaine", Nombre(&T::Semaine)},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiRelationCoursEtiquette(), LColonnes);
}

// Exports the meeting sessions. Their times are already held in minutes, so they do not pass
// through the grid conversions that council sessions need.
void RemplirExportSessionsRencontre(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeSessionRencontre;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la session des rencontres parents/professeurs",
       Ident<T>()},
      {u"LIBELLE", GCE_Chaine, 40, u"Libellé de la session des rencontres parents/professeurs",
       Texte(&T::Libelle)},
      {u"JOUR", GCE_Date, 10, u"Jour de la session des rencontres parents/professeurs",
       Date(&T::Jour)},
      {u"DEBUT", GCE_Num, 10, u"Début en minute de la session des rencontres parents/professeurs",
       Nombre(&T::DebutSession)},
      {u"FIN", GCE_Num, 10, u"Fin en minute de la session des rencontres parents/professeurs",
       [](const T& s, const TContexteExportTables&) {
         // The end is not stored; it is the start plus the length: 1020 and 180 give 1200. The sum
         // is made in floating point, so it cannot wrap.
         return TValeurExport::DeNombre(double(s.DebutSession) + s.Duree);
       }},
  };
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiSessionRencontre(), LColonnes);
}

// Writes one row per meeting, completed with its first subject and with the pupil's class on the
// day of the session, neither of which is read from the meeting record itself.
void RemplirExportRencontres(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  TBaseXiSco& b = *AContexte.Base;
  // The first subject of each meeting.
  std::map<uint32_t, uint32_t> LMatieres;
  {
    // Browses the relations once and keeps one subject per meeting. A meeting with several
    // subjects keeps the first in browse order, because emplace ignores the later ones.
    TXiRelationRencontreMatiere& x = *b.XiRelationRencontreMatiere();
    TParcoursIndex p = x.DebutParcours();
    for (const TypeRelationRencontreMatiere* r = nullptr; x.ParcoursSuivant(p, r);)
      LMatieres.emplace(r->NumeroRencontre, r->NumeroMatiere);
  }
  // The subject is an article number, 0 when the meeting has none; the meeting itself is borrowed
  // from the browse for one row.
  struct TRencontreExport {
    const TypeRencontre* Rencontre;
    uint32_t Matiere;
  };
  using R = TRencontreExport;
  // Applies a reference rule made for TypeRencontre to the joined row. The table accessor is a
  // template parameter because each referenced table has its own type.
  auto Ref = [](uint32_t TypeRencontre::*AChamp, auto AXi) {
    const auto f = Reference(AChamp, AXi);
    return [f](const R& r, const TContexteExportTables& c) { return f(*r.Rencontre, c); };
  };
  static const TColonnesExport<R> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant des rencontres",
       [](const R& r, const TContexteExportTables&) {
         return TValeurExport::DeNombre(r.Rencontre->Ident);
       }},
      {u"NOSESSION", GCE_Num, 10, u"Identifiant des sessions de rencontres parents/professeur",
       Ref(&TypeRencontre::NumeroSessionRencontre, &TBaseXiSco::XiSessionRencontre)},
      {u"NOELEVE", GCE_Num, 10, u"Identifiant des élèves liés aux rencontres parents/professeur",
       Ref(&TypeRencontre::NumeroEleve, &TBaseXiSco::XiEleve)},
      {u"NOCLASSE", GCE_Num, 10, u"Identifiant des classes liées aux rencontres parents/professeur",
       [](const R& r, const TContexteExportTables& c) {
         // The session is needed for its date: a pupil can change class during the year, so the
         // class must be asked for on a given day.
         const TypeSessionRencontre* s =
             c.Base->XiSessionRencontre()->TrouverArticle(r.Rencontre->NumeroSessionRencontre);
         // Without a session there is no date, and without the pupil no class to look for, so the
         // column gives 0 before the query is called.
         if (!s || !c.Base->XiEleve()->ArticleExiste(r.Rencontre->NumeroEleve))
           return TValeurExport::DeNombre(0);
         // When the pupil has several classes on that day, the query's first one is exported.
         return TValeurExport::DeNombre(
             c.Base->XiClasse()->GetIdent(c.Base->RequetesEleve()->PremiereClasseDEleveALaDate(
                 r.Rencontre->NumeroEleve, s->Jour)));
       }},
      {u"NOPROF", GCE_Num, 10, u"Identifiant des professeur liés aux rencontres parents/professeur",
       Ref(&TypeRencontre::NumeroProfesseur, &TBaseXiSco::XiProfesseur)},
      {u"NOMATIERE", GCE_Num, 10,
       u"Identifiant des matières liées aux rencontres parents/professeur",
       [](const R& r, const TContexteExportTables& c) {
         return TValeurExport::DeNombre(c.Base->XiMatiere()->GetIdent(r.Matiere));
       }},
      {u"DEBUT", GCE_Num, 10, u"Début en minute des rencontres parents/professeur",
       [](const R& r, const TContexteExportTables&) {
         return TValeurExport::DeNombre(r.Rencontre->Place);
       }},
      {u"FIN", GCE_Num, 10, u"Fin en minute des rencontres parents/professeur",
       [](const R& r, const TContexteExportTables&) {
         // Like the end of the session, computed from start and length and not stored.
         return TValeurExport::DeNombre(double(r.Rencontre->Place) + r.Rencontre->Duree);
       }},
  };
  TEcrivainTableExportee<R> e(ATable, AContexte, LColonnes);
  TXiRencontre& x = *b.XiRencontre();
  TParcoursIndex p = x.DebutParcours();
  for (const TypeRencontre* r = nullptr; x.ParcoursSuivant(p, r);) {
    // Looks up by the article number of the meeting, which is the key the relations use. A meeting
    // without a subject passes 0.
    const auto m = LMatieres.find(p.NumeroCourant);
    e.EcrireLigne({r, m == LMatieres.end() ? 0 : m->second});
  }
}

// Exports the course memos with their weeks. LIBELLE has 255 characters, the largest length a
// column can declare in its 8 bits; a longer memo leaves a trace when it is written.
void RemplirExportMemoCours(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeMemoCours;
  static const TColonnesExport<T> LColonnes = [] {
    TColonnesExport<T> l = {
        {u"IDENT", GCE_Num, 6, u"Identifiant du mémo de cours", Ident<T>()},
        {u"COURS", GCE_Num, 8, u"Identifiant du cours associé au mémo",
         Reference(&T::NumeroCours, &TBaseXiSco::XiCours)},
        {u"LIBELLE", GCE_Chaine, 255, u"Libellé du mémo de cours", Texte(&T::Libelle)},
    };
    AjouterColonnesSemaines<T>(l, u"D_", u"Semaines du calendrier sur lesquelles porte le mémo",
                               [](const T& r, const TContexteExportTables&) { return r.Domaine; });
    return l;
  }();
  RemplirTableDeBase(ATable, AContexte, *AContexte.Base->XiMemoCours(), LColonnes);
}

// Exports the links between classes and teachers, limited to the classes of the chosen
// establishment when the filter is on.
void RemplirExportRelationClassePP(IExportTable& ATable, const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRelationClassePP;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la relation classe-PP", Ident<T>()},
      {u"CLASSE", GCE_Num, 10, u"Identifiant de la classe",
       Reference(&T::NumeroClasse, &TBaseXiSco::XiClasse)},
      {u"PROFESSEUR", GCE_Num, 10, u"Identifiant du professeur",
       Reference(&T::NumeroProfesseur, &TBaseXiSco::XiProfesseur)},
  };
  // The row type is spelled out because it cannot be deduced from a lambda given for the
  // std::function filter. The filter may hold the context by reference, since it is used during
  // this call and not kept in the static list.
  RemplirTableDeBase<T>(
      ATable, AContexte, *AContexte.Base->XiRelationClassePP(), LColonnes,
      [&AContexte](const T& r) {
        const TXiClasse& c = *AContexte.Base->XiClasse();
        // Without the filter every row is kept, even one whose class is gone, and its CLASSE is
        // then 0. With the filter the class must exist before its establishment is read, so a
        // dangling link is dropped.
        return !AContexte.FiltreEtablissement ||
               (c.ArticleExiste(r.NumeroClasse) &&
                c.GetNumeroEtablissementBase(r.NumeroClasse) == AContexte.NumeroEtablissement);
      });
}

// Exports what each teacher brings to a discipline. APPORT is a duration held in days and written
// in minutes, so an eighth of a day gives 180, and a value that is not a number gives 0.
void RemplirExportRelationProfesseurDiscipline(IExportTable& ATable,
                                               const TContexteExportTables& AContexte) {
  using namespace regles_export;
  using T = TypeRelationProfesseurDiscipline;
  static const TColonnesExport<T> LColonnes = {
      {u"IDENT", GCE_Num, 10, u"Identifiant de la relation Professeur-Discipline", Ident<T>()},
      {u"PROFESSEUR", GCE_Num, 10, u"Identifiant du professeur",
       Reference(&T::NumeroProfesseur, &TBaseXiSco::XiProfesseur)},
      {u"DISCIPLINE", GCE_Num, 10, u"Identifiant de la discipline",
       Reference(&T::NumeroDiscipline, &TBaseXiSco::XiDiscipline)},
      {u"APPORT", GCE_Num, 6, u"Apport en minutes du professeur pour la discipline",
       DureeMinutes(&T::ApportHoraire)},
  };
  // As for the class links, the lambda filter makes the explicit row type necessary.
  RemplirTableDeBase<T>(ATable, AContexte, *AContexte.Base->XiRelationProfesseurDiscipline(),
                        LColonnes, [&AContexte](const T& r) {
                          // The relation names no class, so it is kept or dropped by its teacher,
                          // through the same query rule for each of the teacher's disciplines.
                          return ProfesseurDansFiltreExport(AContexte, r.NumeroProfesseur);
                        });
}

}  // namespace tessaron
