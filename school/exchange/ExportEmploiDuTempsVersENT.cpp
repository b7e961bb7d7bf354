/*
 * Builds the timetable document in XML from the tables of the school base, compresses it and, for
 * a partner, encloses it in an encrypted stream. TDocumentENT does the building: it first collects
 * the subjects and resources that courses name, then writes the sections in a fixed order, using
 * that census and an optional establishment filter to decide what goes in. The static methods of
 * TExportEmploiDuTempsVersENT are layered, with ExporterEtChiffrer calling Exporter, which calls
 * Document. Apart from that chain, a check compares the departments of the establishments with
 * those the partner accepts, and an extension object gives other modules the answer on whether the
 * export is possible.
 */
#include "school/exchange/ExportEmploiDuTempsVersENT.h"

#include <zlib.h>

#include <cmath>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/MagasinCles.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/base/BaseXiSco.h"
#include "school/exchange/CleCryptageExport.h"
#include "school/exchange/FluxCrypteExport.h"
#include "school/interfaces/settings/I_TachesAutoBase.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

namespace {

using GR = TypeGenreRessource;

constexpr const char16_t* KCategorieExportENT = u"Base";

std::string EntENT(uint64_t v) {
  return std::to_string(v);
}

// A date of zero or below gives an empty string. Passed to Option the attribute then disappears,
// while passed to Attr it is written empty, so the choice between the two decides what an unknown
// date looks like in the document.
std::string DateENT(TDateTime ADate) {
  if (!(ADate.Valeur > 0)) return {};
  int32_t a, m, j;
  DecoderDate(ADate.Valeur, a, m, j);
  char t[16];
  std::snprintf(t, sizeof t, "%.4d-%.2d-%.2d", a, m, j);
  return t;
}

// There is no empty case as in DateENT, because a time of zero is midnight and a legitimate value.
std::string HeureENT(TDateTime AHeure) {
  int32_t h, m, s;
  DecoderHeure(AHeure.Valeur, h, m, s);
  char t[16];
  std::snprintf(t, sizeof t, "%.2d:%.2d:%.2d", h, m, s);
  return t;
}

// The weekday (1 Monday .. 7 Sunday) of grid position APosition, the grid's
// first day being a platform day (1 Sunday .. 7 Saturday).
int32_t JourSemaineENT(int32_t APosition, uint32_t APremierJour) {
  // The sum is at most 6 + 7 = 13, so one subtraction brings it back into 1..7. With a first day
  // of 2 (Monday), position 0 gives p = 2 and returns 1, and position 6 gives 8, wrapped to 1, and
  // returns 7 for Sunday.
  int32_t p = APosition + int32_t(APremierJour);
  if (p > 7) p -= 7;
  return p == 1 ? 7 : p - 1;
}

// The set is built once, on the first call, and then shared by reference. It holds the causes
// numbered 0 to 9, so a cause added beyond 9 needs a higher bound here, or the weeks it cancels
// would not be asked for in EcrireCours.
const TypeCausesAnnulationCours& ToutesCausesENT() {
  static const TypeCausesAnnulationCours LToutes = [] {
    TypeCausesAnnulationCours c;
    for (int i = 0; i <= 9; ++i) c.Inclure(static_cast<TypeCauseAnnulationCours>(i));
    return c;
  }();
  return LToutes;
}

// The writer of one document: attributes in the format's order, optional ones
// only when not empty.
class TDocumentENT {
 public:
  // The establishment arrives as a signed 64-bit value so that the "all establishments" constant
  // can travel in the same parameter. When FFiltre is false, FEtablissement holds just the cast of
  // that constant and must not be used as a record number; its readers test FFiltre first.
  TDocumentENT(TBaseXiSco& ABase, TDateTime ADate, int64_t AEtablissement)
      : B(ABase),
        FDate(ADate),
        FFiltre(AEtablissement != KTousEtablissementsENT),
        FEtablissement(uint32_t(AEtablissement)) {}

  // The census has to come before the Ecrire methods, since several of them drop records absent
  // from FMatieres or FRessources; run later, it would leave those sections empty. The document
  // accumulates in FDoc, so an instance serves for one call: a second one would append another
  // root element.
  std::string Produire() {
    RecenserReferences();
    pugi::xml_node LDecl = FDoc.append_child(pugi::node_declaration);
    LDecl.append_attribute("version") = "1.0";
    LDecl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node r = FDoc.append_child("ExportEmploiDuTemps");
    r.append_attribute("xmlns") = VersUtf8(KEspaceNomsExportENT).c_str();
    r.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    r.append_attribute("xsi:schemaLocation") =
        VersUtf8(UString(KEspaceNomsExportENT) + u" " + KAdresseSchemaExportENT).c_str();
    r.append_attribute("Version") = "1.1";
    const UString LUAI = UAI();
    // An establishment without a number stops the export here, before the sections are walked, and
    // the caller receives an exception rather than a document with an empty UAI.
    if (LUAI.empty()) throw Exception(Charger(RS_ExportENTUAIAbsent));
    r.append_attribute("UAI") = VersUtf8(LUAI).c_str();
    EcrireAnnee(r);
    EcrireGrille(r);
    EcrireMatieres(r);
    EcrireProfesseurs(r);
    EcrireClasses(r);
    EcrireGroupes(r);
    EcrireSalles(r);
    EcrireEleves(r);
    EcrireCours(r);
    std::ostringstream o;
    FDoc.save(o, "  ", pugi::format_indent, pugi::encoding_utf8);
    return o.str();
  }

 private:
  TBaseXiSco& B;
  TDateTime FDate;
  bool FFiltre;
  uint32_t FEtablissement;
  pugi::xml_document FDoc;
  // Both sets hold record numbers of the tables, not the Ident values written into the document,
  // so they are compared with NumeroCourant during a walk.
  std::set<uint32_t> FMatieres;
  // The genre is part of the key because each table numbers its own records: class 5 and room 5
  // are two different entries.
  std::set<std::pair<GR, uint32_t>> FRessources;

  // Writes the attribute even when the value is empty, unlike Option. pugixml copies the text, so
  // passing the buffer of a temporary string is fine. Values are expected in UTF-8, which the
  // UString overload takes care of.
  static void Attr(pugi::xml_node n, const char* ANom, const std::string& AValeur) {
    n.append_attribute(ANom) = AValeur.c_str();
  }
  static void Attr(pugi::xml_node n, const char* ANom, const UString& AValeur) {
    Attr(n, ANom, VersUtf8(AValeur));
  }
  static void Option(pugi::xml_node n, const char* ANom, const UString& AValeur) {
    if (!AValeur.empty()) Attr(n, ANom, AValeur);
  }
  static void Option(pugi::xml_node n, const char* ANom, const std::string& AValeur) {
    if (!AValeur.empty()) Attr(n, ANom, AValeur);
  }

  bool Reference(GR g, uint32_t n) const { return FRessources.count({g, n}) != 0; }

  // A course of the establishment: one of its classes, directly or through a
  // part, or one of its groups belongs to it (a course taught to groups only
  // would otherwise leave the export of its own groups' establishment).
  bool CoursDeLEtablissement(uint32_t ACours) {
    // The direct query settles most of the work cheaply; the groups of the course are examined
    // just when it says no. FEtablissement must be meaningful, so call this under FFiltre.
    if (B.RequetesCours()->EstCoursDeLEtablissement(ACours, FEtablissement)) return true;
    TXiRelationCoursRessource& rc = *B.XiRelationCoursRessource();
    for (uint32_t k : rc.ListerRelationsDuCoursDeGenre(ACours, GR::Groupe))
      if (B.RequetesGroupe()->EstGroupeDeLEtablissement(rc.Article(k).NumeroRessource,
                                                        FEtablissement))
        return true;
    return false;
  }
  bool ProfesseurDeLEtablissement(uint32_t AProfesseur) {
    // A teacher with no direct link to the establishment is still kept when one of the courses
    // they are attached to passes CoursDeLEtablissement. This keeps the teachers section in line
    // with the courses section, where the same test selects the courses.
    if (B.RequetesCours()->EstProfesseurDeLEtablissement(AProfesseur, FEtablissement)) return true;
    TXiRelationCoursRessource& rc = *B.XiRelationCoursRessource();
    for (uint32_t k : rc.ListerRelationsParRessource(AProfesseur, GR::Professeur)) {
      const uint32_t c = rc.Article(k).NumeroCours;
      // A relation can name a course number with no record behind it; the existence test comes
      // first so that such a number is not queried further.
      if (B.XiCours()->ArticleExiste(c) && CoursDeLEtablissement(c)) return true;
    }
    return false;
  }

  // The subjects and resources that courses and their relations name.
  void RecenserReferences() {
    // The census covers all courses, whatever their state or establishment. It is therefore wider
    // than what EcrireCours writes, and a subject used just by an unplaced course is still listed.
    TXiCours& c = *B.XiCours();
    TParcoursIndex p = c.DebutParcours();
    for (const TypeCours* r = nullptr; c.ParcoursSuivant(p, r);) FMatieres.insert(r->NumeroMatiere);
    TXiRelationCoursRessource& x = *B.XiRelationCoursRessource();
    p = x.DebutParcours();
    for (const TypeRelationCoursRessource* r = nullptr; x.ParcoursSuivant(p, r);) {
      FRessources.insert({r->GenreRessource, r->NumeroRessource});
      // Zero means that the relation carries no subject of its own, the one of the course then
      // being the only one concerned.
      if (r->NumeroMatiere != 0) FMatieres.insert(r->NumeroMatiere);
    }
  }

  UString UAI() {
    // The number is found in two steps, from the establishment of the base to the establishment
    // record it points to. A missing record at either step gives an empty string, which Produire
    // turns into an exception.
    uint32_t e =
        FFiltre ? FEtablissement : B.XiEtablissementBase()->GetNumeroEtablissementPrincipal();
    const TypeEtablissementBase* eb = B.XiEtablissementBase()->TrouverArticle(e);
    const TypeEtablissement* et =
        eb ? B.XiEtablissement()->TrouverArticle(eb->NumeroEtablissement) : nullptr;
    return et ? et->NumeroRNE : UString();
  }

  // The clear login of that record of the logins table; empty for none.
  UString Login(uint32_t AAuthentifiant) {
    if (AAuthentifiant == 0) return {};
    const TypeAuthentifiant* a = B.XiAuthentifiant()->TrouverArticle(AAuthentifiant);
    return a ? a->Login.GetEnClair() : UString();
  }

  // Returns a copy, with default fields when there is no address, so that callers can read a field
  // without testing a pointer. An empty postal code then simply vanishes through Option.
  TypeCoordonnees Adresse(uint32_t ANumero) {
    TypeCoordonnees c;
    if (ANumero != 0)
      if (const TypeCoordonnees* r = B.XiCoordonnees()->TrouverArticle(ANumero)) c = *r;
    return c;
  }

  void EcrireAnnee(pugi::xml_node r) {
    const TParametresAnnee& a = *B.ParametresAnnee();
    pugi::xml_node n = r.append_child("AnneeScolaire");
    Attr(n, "DateDebut", DateENT(a.GetPremiereDate()));
    Attr(n, "DateFin", DateENT(a.GetDerniereDate()));
    Attr(n, "DatePremierJourSemaine1", DateENT(a.GetDateDebutPremiereSemaine()));
  }

  void EcrireGrille(pugi::xml_node r) {
    const TParametresGrille& g = *B.ParametresGrille();
    pugi::xml_node n = r.append_child("GrilleHoraire");
    const uint32_t LParJour = g.GetPlacesParJour();
    Attr(n, "NombrePlacesParJour", EntENT(LParJour));
    // The duration of a place is a fraction of a day, converted here to whole minutes: 1/24 times
    // 1440 gives 60. Rounding matters because the fraction is not exact in binary, and truncation
    // could turn 59.999 into 59.
    Attr(n, "DureePlace",
         EntENT(uint64_t(std::llround(static_cast<double>(g.GetDureePlace()) * 1440.0))));
    pugi::xml_node j = n.append_child("JoursOuvres");
    // The index is a position in the grid's week, not a weekday, hence the conversion before
    // writing.
    for (int32_t i = 0; i < 7; ++i)
      if (g.GetJoursOuvres(i))
        j.append_child("Jour").text() =
            std::to_string(JourSemaineENT(i, g.GetPremierJourSemaine())).c_str();
    pugi::xml_node pl = n.append_child("PlacesParJour");
    TXiLibelleHoraire& h = *B.XiLibelleHoraire();
    // Places are numbered from 0 within a day, the same numbering as NumeroPlaceDebut of a course,
    // which lets a reader join the two.
    for (uint32_t p = 0; p < LParJour; ++p) {
      pugi::xml_node x = pl.append_child("Place");
      Attr(x, "Numero", EntENT(p));
      Attr(x, "LibelleHeureDebut", HeureENT(h.GetHeure(H_Debut, p)));
      Attr(x, "LibelleHeureFin", HeureENT(h.GetHeure(H_Fin, p)));
    }
  }

  void EcrireMatieres(pugi::xml_node r) {
    pugi::xml_node s = r.append_child("Matieres");
    TXiMatiere& x = *B.XiMatiere();
    TParcoursIndex p = x.DebutParcours();
    for (const TypeMatiere* m = nullptr; x.ParcoursSuivant(p, m);) {
      // The table's empty entry is skipped even if courses refer to it; the other subjects need at
      // least one reference.
      if (p.NumeroCourant == x.NumeroMatiereVide() || !FMatieres.count(p.NumeroCourant)) continue;
      pugi::xml_node n = s.append_child("Matiere");
      Attr(n, "Ident", EntENT(m->Ident));
      Attr(n, "Code", m->Code);
      Attr(n, "Libelle", m->Libelle);
    }
  }

  void EcrireProfesseurs(pugi::xml_node r) {
    pugi::xml_node s = r.append_child("Professeurs");
    TXiProfesseur& x = *B.XiProfesseur();
    TParcoursIndex p = x.DebutParcours();
    for (const TypeProfesseur* f = nullptr; x.ParcoursSuivant(p, f);) {
      const uint32_t n = p.NumeroCourant;
      // Two cheap tests, a real teacher and a reference by some course, come before the
      // establishment test, which may walk the relations of the teacher.
      if (!x.EstProfesseurReel(n) || !Reference(GR::Professeur, n)) continue;
      if (FFiltre && !ProfesseurDeLEtablissement(n)) continue;
      // Working on a copy keeps the fields stable whatever the lookups below do to the record the
      // walk points at.
      const TypeProfesseur LFiche = *f;
      pugi::xml_node e = s.append_child("Professeur");
      Attr(e, "Ident", EntENT(LFiche.Ident));
      Attr(e, "Nom", LFiche.Nom);
      Attr(e, "Prenom", LFiche.Prenom);
      Option(e, "CodePostal", Adresse(LFiche.NumeroCoordonnees).CodePostal);
      Option(e, "DateNaissance", DateENT(LFiche.DateNaissance));
      Option(e, "IDMv", Login(LFiche.NumeroAuthentifiantENT));
      Option(e, "IDCAS", Login(LFiche.NumeroAuthentifiantCAS));
      Option(e, "IDSTS", LFiche.NumeroIndividu);
      Option(e, "NUMEN", LFiche.NUMEN);
    }
  }

  void EcrireClasses(pugi::xml_node r) {
    pugi::xml_node s = r.append_child("Classes");
    // The referenced parts by class, in table order.
    std::unordered_map<uint32_t, std::vector<uint32_t>> LParties;
    // The parts are grouped in one pass, before the classes are walked, which avoids scanning the
    // whole table of parts for each class. The key is the class's record number and the stored
    // values are already the Ident of the parts.
    TXiPartieDeClasse& xp = *B.XiPartieDeClasse();
    TParcoursIndex p = xp.DebutParcours();
    for (const TypePartieDeClasse* f = nullptr; xp.ParcoursSuivant(p, f);)
      if (Reference(GR::PartieDivision, p.NumeroCourant))
        LParties[f->NumeroClasse].push_back(f->Ident);
    TXiClasse& x = *B.XiClasse();
    p = x.DebutParcours();
    for (const TypeClasse* f = nullptr; x.ParcoursSuivant(p, f);) {
      // Classes are not tested against the census: a class without any course is exported too, and
      // just its parts need a reference.
      if (p.NumeroCourant == x.NumeroClasseVide()) continue;
      if (FFiltre && f->NumeroEtablissementBase != FEtablissement) continue;
      pugi::xml_node e = s.append_child("Classe");
      Attr(e, "Ident", EntENT(f->Ident));
      Attr(e, "Nom", f->Nom);
      if (auto i = LParties.find(p.NumeroCourant); i != LParties.end())
        for (uint32_t id : i->second) Attr(e.append_child("PartieDeClasse"), "Ident", EntENT(id));
    }
  }

  void EcrireGroupes(pugi::xml_node r) {
    pugi::xml_node s = r.append_child("Groupes");
    TXiGroupe& x = *B.XiGroupe();
    TXiRelationGroupeComposante& c = *B.XiRelationGroupeComposante();
    TParcoursIndex p = x.DebutParcours();
    for (const TypeGroupe* f = nullptr; x.ParcoursSuivant(p, f);) {
      const uint32_t n = p.NumeroCourant;
      if (n == x.NumeroGroupeVide() || !Reference(GR::Groupe, n)) continue;
      if (FFiltre && !B.RequetesGroupe()->EstGroupeDeLEtablissement(n, FEtablissement)) continue;
      const TypeGroupe LFiche = *f;
      pugi::xml_node e = s.append_child("Groupe");
      Attr(e, "Ident", EntENT(LFiche.Ident));
      Attr(e, "Nom", LFiche.NomMALVERO);
      // Components are stored as record numbers, so each is translated to the Ident under which
      // the document knows the class or part.
      for (uint32_t k : c.ListerComposantesDeGenre(GR::Classe, n))
        Attr(e.append_child("Classe"), "Ident", EntENT(B.XiClasse()->GetIdent(k)));
      for (uint32_t k : c.ListerComposantesDeGenre(GR::PartieDivision, n))
        Attr(e.append_child("PartieDeClasse"), "Ident", EntENT(B.XiPartieDeClasse()->GetIdent(k)));
    }
  }

  void EcrireSalles(pugi::xml_node r) {
    pugi::xml_node s = r.append_child("Salles");
    TXiSalle& x = *B.XiSalle();
    TParcoursIndex p = x.DebutParcours();
    for (const TypeSalle* f = nullptr; x.ParcoursSuivant(p, f);) {
      // Rooms are selected by reference alone; the establishment filter does not apply to them.
      if (p.NumeroCourant == x.NumeroSalleVide() || !Reference(GR::Salle, p.NumeroCourant))
        continue;
      pugi::xml_node e = s.append_child("Salle");
      Attr(e, "Ident", EntENT(f->Ident));
      Attr(e, "Nom", f->Nom);
    }
  }

  void EcrireResponsable(pugi::xml_node AEleve, uint32_t AResponsable, const char* ARang) {
    const TypeResponsable* f = B.XiResponsable()->TrouverArticle(AResponsable);
    // A pupil may point to a responsible person whose record is gone; no element is written then,
    // and the pupil's export goes on.
    if (!f) return;
    const TypeResponsable LFiche = *f;
    const TypeCoordonnees a = Adresse(LFiche.NumeroCoordonnees);
    pugi::xml_node e = AEleve.append_child("Responsable");
    Attr(e, "Ident", EntENT(LFiche.Ident));
    Attr(e, "RespLegal", std::string(ARang));
    Attr(e, "Nom", LFiche.Nom);
    Attr(e, "Prenom", LFiche.Prenoms);
    if (const TypeCivilite* c = B.XiCivilite()->TrouverArticle(LFiche.NumeroCivilite))
      Option(e, "Civilite", c->Nom);
    Attr(e, "Adresse1", a.Adresse1);
    Option(e, "Adresse2", a.Adresse2);
    Option(e, "Adresse3", a.Adresse3);
    Option(e, "Adresse4", a.Adresse4);
    Option(e, "CodePostal", a.CodePostal);
    if (const TypeVille* v = B.XiVille()->TrouverArticle(a.NumeroVille))
      Option(e, "Ville", v->Libelle);
    Option(e, "IDMv", Login(LFiche.NumeroAuthentifiantENT));
    Option(e, "IDCAS", Login(LFiche.NumeroAuthentifiantCAS));
  }

  void EcrireEleves(pugi::xml_node r) {
    pugi::xml_node s = r.append_child("Eleves");
    // Pupils belong to an establishment at a given date, so the filter needs both. With a date of
    // zero the pupils of the whole base are written, even when one establishment was asked for.
    const bool LFiltre = FFiltre && FDate.Valeur != 0;
    TXiEleve& x = *B.XiEleve();
    TXiRelationRessourceEleve& re = *B.XiRelationRessourceEleve();
    TParcoursIndex p = x.DebutParcours();
    for (const TypeEleve* f = nullptr; x.ParcoursSuivant(p, f);) {
      const uint32_t n = p.NumeroCourant;
      if (LFiltre &&
          !B.RequetesEleve()->EstEleveDeLEtablissementALaDate(n, FEtablissement, FDate, false))
        continue;
      const TypeEleve LFiche = *f;
      pugi::xml_node e = s.append_child("Eleve");
      Attr(e, "Ident", EntENT(LFiche.Ident));
      Attr(e, "Nom", LFiche.Nom);
      Attr(e, "Prenom", LFiche.Prenom);
      Attr(e, "DateNaissance", DateENT(LFiche.InfoNaissance.Date));
      Attr(e, "Sexe", std::string(LFiche.InfoNaissance.Sexe ? "Feminin" : "Masculin"));
      Option(e, "CodePostal", Adresse(LFiche.NumeroCoordonnees).CodePostal);
      Option(e, "NumeroNational", LFiche.NumeroNational);
      Option(e, "IDMv", Login(LFiche.NumeroAuthentifiantENT));
      Option(e, "IDCAS", Login(LFiche.NumeroAuthentifiantCAS));
      // Zero means no number. It has to be tested before the conversion, because EntENT(0) gives
      // "0", which Option would not see as empty.
      if (LFiche.IdentSconet != 0) Attr(e, "IDSconet", EntENT(LFiche.IdentSconet));
      Option(e, "IDEtablissement", LFiche.NumeroDansEtablissement);
      TXiRelationEleveResponsable& rr = *B.XiRelationEleveResponsable();
      if (const uint32_t a = rr.GetResponsablePrincipal(n)) EcrireResponsable(e, a, "1");
      if (const uint32_t a = rr.GetResponsableSecondaire(n)) EcrireResponsable(e, a, "2");
      for (auto [g, nom] :
           {std::pair{GR::Classe, "Classe"}, {GR::PartieDivision, "PartieDeClasse"}}) {
        // The number in a relation has meaning just within the table of its genre, so the table is
        // chosen along with the element name. Each relation gives its own element with its dates,
        // so a pupil who changed class has several Classe elements.
        TXiClientServeur_* t = g == GR::Classe
                                   ? static_cast<TXiClientServeur_*>(B.XiClasse())
                                   : static_cast<TXiClientServeur_*>(B.XiPartieDeClasse());
        for (uint32_t k : re.ListerRelationsDEleveParGenre(g, n)) {
          const TypeRelationRessourceEleve LRel = re.Article(k);
          pugi::xml_node m = e.append_child(nom);
          Attr(m, "Ident", EntENT(t->GetIdent(LRel.NumeroRessource)));
          Attr(m, "DateEntree", DateENT(LRel.DateDebut));
          Attr(m, "DateSortie", DateENT(LRel.DateFin));
        }
      }
    }
  }

  // Exclusions come first: a class council or a course marked CoursPere is left out whatever its
  // state. Among the others, the states Impose and Pose are kept, since EcrireCours goes on to
  // compute a day and a starting place.
  static bool CoursExporte(const TypeCours& c) {
    if (c.StatutCours == TypeStatutCours::ConseilDeClasse) return false;
    if (c.Parente == TypeParenteCours::CoursPere) return false;
    return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
  }

  TXiClientServeur_* TableDeGenre(GR g) {
    switch (g) {
      case GR::Professeur:
        return B.XiProfesseur();
      case GR::Classe:
        return B.XiClasse();
      case GR::PartieDivision:
        return B.XiPartieDeClasse();
      case GR::Groupe:
        return B.XiGroupe();
      // Rooms are the default, so a genre added to LGenres in EcrireCours needs its own case here;
      // otherwise its numbers would be looked up among the rooms.
      default:
        return B.XiSalle();
    }
  }

  void EcrireCours(pugi::xml_node r) {
    pugi::xml_node s = r.append_child("Cours");
    const TParametresGrille& g = *B.ParametresGrille();
    // The count is used as a divisor and a modulus below, so a grid with no places is treated as
    // having one.
    const uint32_t LParJour = std::max<uint32_t>(1, g.GetPlacesParJour());
    const bool LCommentaire = OptionsNebrix().exportxmlversent.aveccommentairedomaine;
    TXiCours& x = *B.XiCours();
    TXiRelationCoursRessource& rc = *B.XiRelationCoursRessource();
    TXiRelationGroupeComposante& gc = *B.XiRelationGroupeComposante();
    TParcoursIndex p = x.DebutParcours();
    for (const TypeCours* f = nullptr; x.ParcoursSuivant(p, f);) {
      const uint32_t n = p.NumeroCourant;
      const TypeCours LCours = *f;
      if (!CoursExporte(LCours)) continue;
      if (FFiltre && !CoursDeLEtablissement(n)) continue;
      const uint32_t LPlace = x.PlaceReelle(LCours);
      // The place counts through the working days alone. With 20 places a day, place 45 gives rank
      // 45 / 20 = 2, which the grid turns into a position in the week, and a starting place of 45
      // % 20 = 5.
      const int32_t LPosition = g.IndiceNiemeJourOuvre(int32_t(LPlace / LParJour));
      if (LPosition < 0 || LPosition > 6) continue;  // a place outside the working days
      TypeDomaine LAnnules;
      B.RequetesSubstituts()->DomaineAnnulationsCours(n, LCours.DomaineCours, LAnnules,
                                                      ToutesCausesENT());
      // W is the set of weeks in which the course really takes place, and it bounds the weeks
      // written for each resource. A course on weeks 3 to 6 with week 5 cancelled leaves 3, 4 and
      // 6.
      const TypeDomaine W = LCours.DomaineCours - LAnnules;
      // The weeks each class or part attends through a group of the course.
      TDomaineParRessource LParGroupe;
      for (uint32_t k : rc.ListerRelationsDuCoursDeGenre(n, GR::Groupe)) {
        // The product is an intersection: the weeks when the course takes place and the group
        // attends it. A group with none adds nothing to its components.
        const TypeDomaine G = W * rc.Article(k).DomaineRelation;
        if (G.EstVide()) continue;
        for (const TypeGenreRessourceEtNumero& c :
             gc.ListeComposantesDuGroupe(rc.Article(k).NumeroRessource))
          LParGroupe.Ajouter(c, G);
      }
      pugi::xml_node e = s.append_child("Cours");
      Attr(e, "Jour", EntENT(uint64_t(JourSemaineENT(LPosition, g.GetPremierJourSemaine()))));
      Attr(e, "NumeroPlaceDebut", EntENT(LPlace % LParJour));
      Attr(e, "NombrePlaces", EntENT(LCours.Duree));
      Attr(e.append_child("Matiere"), "Ident",
           EntENT(B.XiMatiere()->GetIdent(LCours.NumeroMatiere)));
      static const std::pair<GR, const char*> LGenres[] = {{GR::Professeur, "Professeur"},
                                                           {GR::Classe, "Classe"},
                                                           {GR::PartieDivision, "PartieDeClasse"},
                                                           {GR::Groupe, "Groupe"},
                                                           {GR::Salle, "Salle"}};
      for (auto [genre, nom] : LGenres) {
        for (uint32_t k : rc.ListerRelationsDuCoursDeGenre(n, genre)) {
          const TypeRelationCoursRessource LRel = rc.Article(k);
          // Weeks already covered by a group are removed from the class or part itself, so that
          // the same pupils are not announced twice. A class attached on weeks 1 to 10, with its
          // group attending on weeks 1 to 4, is written for 5 to 10, next to the group for 1 to 4.
          // If nothing remains, the element is omitted.
          TypeDomaine S = W * LRel.DomaineRelation;
          if (genre == GR::Classe || genre == GR::PartieDivision)
            if (auto i = LParGroupe.find(CreerGenreRessourceEtNumero(genre, LRel.NumeroRessource));
                i != LParGroupe.end())
              S = S - i->second;
          if (S.EstVide()) continue;
          pugi::xml_node m = e.append_child(nom);
          Attr(m, "Ident", EntENT(TableDeGenre(genre)->GetIdent(LRel.NumeroRessource)));
          // The set of weeks travels as a single decimal integer, the value of the domain.
          Attr(m, "Semaines", EntENT(S.Valeur()));
          // The readable form of the weeks goes in an XML comment, enabled by an option, so the
          // elements and attributes are the same with or without it.
          if (LCommentaire)
            m.append_child(pugi::node_comment)
                .set_value(VersUtf8(u"Domaine : " + S.ToString()).c_str());
        }
      }
    }
  }
};

std::vector<uint8_t> CompresserENT(const std::string& ADocument) {
  // compressBound gives the largest size the result can take, so one allocation is enough.
  // compress2 then replaces LTaille with the size actually written, and the vector is cut to it;
  // without that, the output would end with unused bytes. The result is in zlib format, not gzip.
  uLongf LTaille = compressBound(uLong(ADocument.size()));
  std::vector<uint8_t> r(LTaille);
  if (compress2(r.data(), &LTaille, reinterpret_cast<const Bytef*>(ADocument.data()),
                uLong(ADocument.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw Exception(u"Compression du document impossible");
  r.resize(LTaille);
  return r;
}

// Writing to the journal is a side effect of a refusal already decided, hence the absence of a
// result and the tolerance for a journal that does not exist.
void JournaliserRefusENT(const UString& AMessage, const UString& ATitre) {
  try {
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(KCategorieExportENT, u"Anomalie", 1, AMessage, ATitre);
  } catch (const std::exception&) {
    // A journal that cannot be written changes no answer.
  }
}

// No session service, no login and a login that cannot be read in clear all give an empty string,
// so ExporterEtChiffrer carries on with an empty user name instead of failing.
UString LoginConnecteENT() {
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  TypeLoginChiffre l;
  if (!g || !g->GetLogin(l)) return {};
  UString c;
  return l.TryGetEnClair(c) ? c : UString();
}

bool LireNombreENT(UStringView ANom, uint32_t& AValeur) {
  TValeurRegistre v;
  if (!TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleIdentiteInstallation, ANom, v))
    return false;
  const std::string s = VersUtf8(v.Chaine);
  // With digits alone and at most ten of them, std::stoull can neither throw nor overflow 64 bits.
  // The range is then checked on the wide value: "4294967295" is accepted and "4294967296"
  // refused. AValeur is left untouched on failure.
  if (s.empty() || s.size() > 10 || s.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const unsigned long long n = std::stoull(s);
  if (n > 0xFFFFFFFFull) return false;
  AValeur = uint32_t(n);
  return true;
}

class TExportENTPossibleServeur : public TObjetInterfacable, public virtual IExportENTPossible {
 public:
  TS_CLASSE(TExportENTPossibleServeur, TObjetInterfacable)
  TS_INTERFACES(IExportENTPossible)
  TExportENTPossibleServeur() : TObjetInterfacable(true) {}
  // The answer is a text: the reason when the export is refused, and an empty string when it is
  // possible, so callers test for emptiness.
  UString ExportENTPossible(TBaseXi* ABase, TypeSocleEntPartenaire APartenaire,
                            std::span<const uint32_t> AEtablissements) override {
    TBaseXiSco* b = dynamic_cast<TBaseXiSco*>(ABase);
    if (!b) return {};
    UString m;
    if (TExportEmploiDuTempsVersENT::ExportENTPossible(b, APartenaire, m, false, AEtablissements))
      return {};
    return m;
  }
};

}  // namespace

UString TypeIdentiteInstallation::IdentifiantMachine() const {
  // Numbers 12 and 34 give "12-34". The test on Disponible prevents an incomplete identity from
  // being presented as a machine called "0-0".
  if (!Disponible) return {};
  return DepuisUtf8(std::to_string(Numero1) + "-" + std::to_string(Numero2));
}

TypeIdentiteInstallation LireIdentiteInstallation() {
  TypeIdentiteInstallation r;
  TValeurRegistre v;
  if (!TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleIdentiteInstallation, u"NumeroClient", v) ||
      v.Chaine.empty())
    return r;
  // The values are read into a second object, so the result is all or nothing: if either machine
  // number is missing or malformed, r is returned as it was constructed, without the client number
  // already read.
  TypeIdentiteInstallation LLue;
  LLue.NumeroClient = v.Chaine;
  if (!LireNombreENT(u"NumeroMachine1", LLue.Numero1) ||
      !LireNombreENT(u"NumeroMachine2", LLue.Numero2))
    return r;
  LLue.Disponible = true;
  return LLue;
}

std::string TExportEmploiDuTempsVersENT::Document(TBaseXiSco* ABase, TDateTime ADate,
                                                  int64_t AEtablissement) {
  // ABase is dereferenced without a test and must not be null. The exception for a missing UAI
  // passes through to the caller.
  return TDocumentENT(*ABase, ADate, AEtablissement).Produire();
}

std::vector<uint8_t> TExportEmploiDuTempsVersENT::Exporter(TBaseXiSco* ABase, TDateTime ADate,
                                                           int64_t AEtablissement) {
  return CompresserENT(Document(ABase, ADate, AEtablissement));
}

std::vector<uint8_t> TExportEmploiDuTempsVersENT::ExporterEtChiffrer(
    TBaseXiSco* ABase, TypeSocleEntPartenaire APartenaire, TDateTime ADate,
    int64_t AEtablissement) {
  // As in the document itself, an export of all establishments is signed with the identity of the
  // main one.
  const uint32_t LNumero = AEtablissement == KTousEtablissementsENT
                               ? ABase->XiEtablissementBase()->GetNumeroEtablissementPrincipal()
                               : uint32_t(AEtablissement);
  const TypeEtablissementBase* eb = ABase->XiEtablissementBase()->TrouverArticle(LNumero);
  const TypeEtablissement* e =
      eb ? ABase->XiEtablissement()->TrouverArticle(eb->NumeroEtablissement) : nullptr;
  // An empty vector means that a prerequisite is missing, here the establishment and below the
  // recipients. These checks precede the building of the document, which is the long part.
  // Failures while building or compressing are raised as exceptions instead.
  if (!e) return {};
  const TypeEtablissement LEtablissement = *e;
  TypeInfosDestinataireExport LCorva, LPartenaire;
  // The stream is made for two recipients, and the details of both must be available before
  // anything is produced.
  if (!TCleCryptageExport::GetInfosDestinataireExport(TSEP_CORVA, LCorva) ||
      !TCleCryptageExport::GetInfosDestinataireExport(APartenaire, LPartenaire))
    return {};
  UString LCodePostal;
  if (const TypeCoordonnees* c =
          ABase->XiCoordonnees()->TrouverArticle(LEtablissement.NumeroCoordonnees))
    LCodePostal = c->CodePostal;
  const TypeIdentiteInstallation LIdentite = LireIdentiteInstallation();
  // Compression has to come before encryption, since encrypted data has no redundancy left to
  // compress.
  TMemoryStream LContenu(Exporter(ABase, ADate, AEtablissement));
  TFluxCrypteExport f(SEEIE_ExportENTV2, LIdentite.NumeroClient, LoginConnecteENT(),
                      LEtablissement.NumeroRNE, LIdentite.IdentifiantMachine(), LEtablissement.Nom,
                      LCodePostal);
  f.AjouterDestinataireExport(LCorva);
  f.AjouterDestinataireExport(LPartenaire);
  // The content is handed over by address, so LContenu must stay alive and unchanged until
  // ProduireDansStreamXML has returned.
  f.StreamACrypte(&LContenu);
  TMemoryStream LSortie;
  f.ProduireDansStreamXML(LSortie);
  const uint8_t* d = static_cast<const uint8_t*>(LSortie.Memory());
  return std::vector<uint8_t>(d, d + LSortie.GetSize());
}

bool TExportEmploiDuTempsVersENT::VerifierCoherenceDepartementPourSocleEntPartenaire(
    TBaseXiSco* ABase, TypeSocleEntPartenaire APartenaire, UString& AMessage, bool AAvecMessage,
    std::span<const uint32_t> AEtablissements) {
  AMessage.clear();
  TypeEnsembleString LDepartements;
  // A partner with no restriction accepts any list of establishments, even an empty one. Once
  // there is a restriction, the list must not be empty and all its establishments must match; the
  // loop stops at the first that does not.
  if (!TCleCryptageExport::GetRestrictionDepartementsDestinataireExport(APartenaire, LDepartements))
    return true;
  bool r = !AEtablissements.empty();
  for (uint32_t n : AEtablissements) {
    if (!r) break;
    const TypeEtablissementBase* eb = ABase->XiEtablissementBase()->TrouverArticle(n);
    // The RNESconet number takes precedence, and the number of the establishment record is used
    // when it is empty. An unknown establishment leaves LNumero empty and is therefore refused.
    UString LNumero = eb ? eb->NumeroRNESconet : UString();
    if (eb && LNumero.empty())
      if (const TypeEtablissement* e =
              ABase->XiEtablissement()->TrouverArticle(eb->NumeroEtablissement))
        LNumero = e->NumeroRNE;
    // The department is the first three characters of the number: "0131234X" gives "013". The
    // length is tested first because a shorter number has no complete department code.
    r = LNumero.size() >= 3 && LDepartements.Contains(LNumero.substr(0, 3));
  }
  if (!r) {
    AMessage = Charger(RS_ExportENTDepartementRefuse);
    if (AAvecMessage) JournaliserRefusENT(AMessage, Charger(RS_ExportENTTitreRefus));
  }
  return r;
}

void InscrireExportENTPossible() {
  // Calling this again is harmless: the extension already present is kept and no second object is
  // created.
  if (TSingletonDictionnaireExtensions::GetExtension(IExportENTPossible::IID)) return;
  TSingletonDictionnaireExtensions::AjouterExtension(IExportENTPossible::IID,
                                                     Nouveau<TExportENTPossibleServeur>());
}

void RetirerExportENTPossible() {
  // Undoes InscrireExportENTPossible, after which a new registration creates a fresh object.
  TSingletonDictionnaireExtensions::SupprimerExtension(IExportENTPossible::IID);
}

}  // namespace tessaron
