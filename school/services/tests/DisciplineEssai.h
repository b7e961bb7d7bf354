// The test kit of the discipline services: the small school of the
// structure tests, its year from Monday 31 August 2026 to 2 July 2027,
// Monday to Friday worked, three pupils (the first with a responsible who
// takes SMS, the second with one who does not), two teachers, the lateness
// motive yet to be given and two more (one with a letter and an SMS model),
// the exclusion nature and a programmable detention with a letter model,
// dossier objects free, requiring a dossier and published, on demand a
// class of the first two pupils with courses, the model's today on
// Wednesday of week 3, and recording doubles of the dossier, dossier
// element, scheduling, observation, convocation and pupil-document
// services (all but the last two write their tables as the services do).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_ConvocationVieScolaireEvenement.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_ElementDossier.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron::essai_discipline {

using essai_structure::TDouble;

// Element double that writes the real table. Like the other doubles here it takes its base B and
// its journal J from TDouble and notes a call as text before touching a table, so the journal
// shows calls in the order made, even one whose table write then fails. The TNonApplicable base
// stands in for the interface methods not overridden here.
class TElementsDossierEssai : public TDouble, public TNonApplicable_IServiceElementDossier {
 public:
  TS_CLASSE(TElementsDossierEssai, TDouble)
  TS_INTERFACES(IServiceElementDossier)
  using TDouble::TDouble;
  // Goes through Supprimer for each number, so a list of 4 and 7 leaves two lines,
  // "ElementDossier.Supprimer 4" then "ElementDossier.Supprimer 7", and none for the list itself.
  // The options are ignored and the result is null; an empty list leaves no trace.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> L,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : L) Supprimer(n);
    return nullptr;
  }
  void Supprimer(uint32_t n) override {
    J->Noter("ElementDossier.Supprimer " + N(n));
    B->XiElementDossier()->Supprimer(n);
  }
};

// Keeps a dossier and its elements together: creation writes both rows, deletion removes both.
// Tests can therefore read the tables after a discipline service has run, as well as the journal.
class TDossiersEssai : public TDouble, public TNonApplicable_IServiceDossier {
 public:
  TS_CLASSE(TDossiersEssai, TDouble)
  TS_INTERFACES(IServiceDossier)
  using TDouble::TDouble;
  // The dossier of the event's pupil with its one element.
  void CreerPourElementDeGenre(const TypeGenreElementDossier& g, uint32_t x, uint32_t o, uint32_t p,
                               uint32_t s, uint32_t& ACree) override {
    // The journal line is the one place where s appears; it is not stored in the dossier. The
    // order is genre, element, object, then the two numbers after "prof" and "pers".
    J->Noter("Dossier.CreerPourElementDeGenre " + N(uint32_t(g)) + " " + N(x) + " " + N(o) +
             " prof " + N(p) + " pers " + N(s));
    TypeDossier d;
    B->XiDossier()->ValeursParDefaut(d);
    // The pupil isn't passed in, so it is read from the event itself; the punishment or sanction x
    // must already be in its table. Any other genre gives a dossier with pupil 0.
    d.NumeroEleve = g == GE_Punition   ? B->XiPunition()->GetNumeroEleve(x)
                    : g == GE_Sanction ? B->XiSanction()->Article(x).NumeroEleve
                                       : 0;
    d.NumeroObjetDossier = o;
    d.NumeroProfesseur = p;
    // The dossier comes first because its new number, also handed back to the caller, is what the
    // element row stores in NumeroDossier.
    ACree = B->XiDossier()->CreerArticle(d);
    TypeElementDossier e;
    B->XiElementDossier()->ValeursParDefaut(e);
    e.NumeroDossier = ACree;
    e.GenreElement = g;
    e.NumeroElement = x;
    B->XiElementDossier()->CreerArticle(e);
  }
  // Noted once per dossier, under a name without "Tableau": dossiers 2 and 3 moved to object 5
  // give "Dossier.ModifierObjetDossier 2 5" and "Dossier.ModifierObjetDossier 3 5". The whole
  // record is read and written back, so the other fields keep their values.
  IPtr<IResultat> ModifierObjetDossierTableau(std::span<const uint32_t> L, uint32_t o,
                                              const TypeOptionOperationTableau&) override {
    for (uint32_t n : L) {
      J->Noter("Dossier.ModifierObjetDossier " + N(n) + " " + N(o));
      TypeDossier d = B->XiDossier()->Article(n);
      d.NumeroObjetDossier = o;
      B->XiDossier()->Modifier(n, d);
    }
    return nullptr;
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Dossier.Supprimer " + N(n));
    // Elements go before the dossier they name, so none is left pointing to a deleted row. They
    // are deleted in the table and not through the element double, so no
    // "ElementDossier.Supprimer" line appears for them.
    for (uint32_t e : B->XiElementDossier()->ListerParDossier(n))
      B->XiElementDossier()->Supprimer(e);
    B->XiDossier()->Supprimer(n);
  }
};

// Programming rows of punishments, written for real so that a test can read back what was created,
// postponed or deleted.
class TProgrammationsEssai : public TDouble, public TNonApplicable_IServiceProgrammationPunition {
 public:
  TS_CLASSE(TProgrammationsEssai, TDouble)
  TS_INTERFACES(IServiceProgrammationPunition)
  using TDouble::TDouble;
  void CreerSurModele(const TypeProgrammationPunition& r, uint32_t& ACree) override {
    J->Noter("Programmation.Creer " + N(r.NumeroPunition));
    // The model is const, so a copy is given to the table. The journal names the punishment and
    // not the new row, whose number goes back through ACree.
    TypeProgrammationPunition x = r;
    ACree = B->XiProgrammationPunition()->CreerArticle(x);
  }
  // Notes and deletes row by row in the list's order; if one deletion throws, the earlier ones are
  // done and the failing one is already noted.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> L,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : L) {
      J->Noter("Programmation.Supprimer " + N(n));
      B->XiProgrammationPunition()->Supprimer(n);
    }
    return nullptr;
  }
  // Changes the one field NumeroReportPunition on the stored record. r is stored as it comes,
  // without a check that it names an existing row.
  void ModifierReportPunition(uint32_t n, uint32_t r) override {
    J->Noter("Programmation.ModifierReportPunition " + N(n) + " " + N(r));
    TypeProgrammationPunition x = B->XiProgrammationPunition()->Article(n);
    x.NumeroReportPunition = r;
    B->XiProgrammationPunition()->Modifier(n, x);
  }
};

class TObservationsEssai : public TDouble, public TNonApplicable_IServiceObservationIndividuEleve {
 public:
  TS_CLASSE(TObservationsEssai, TDouble)
  TS_INTERFACES(IServiceObservationIndividuEleve)
  using TDouble::TDouble;
  // Gives the same punishment p to all the observations of L. Observations 3 and 5 with p 8 are
  // noted as "Observation.ModifierPunition 3 8" and "Observation.ModifierPunition 5 8".
  IPtr<IResultat> ModifierTableauObsProfElevePunitions(std::span<const uint32_t> L, uint32_t p,
                                                       const TypeOptionOperationTableau&) override {
    for (uint32_t n : L) {
      J->Noter("Observation.ModifierPunition " + N(n) + " " + N(p));
      TypeObservationIndividuEleve x = B->XiObservationIndividuEleve()->Article(n);
      x.NumeroPunition = p;
      B->XiObservationIndividuEleve()->Modifier(n, x);
    }
    return nullptr;
  }
};

// Journal only: the convocation table is not touched, so a test can check that the deletion was
// asked for but not its effect on rows.
class TConvocationsEssai : public TDouble,
                           public TNonApplicable_IServiceConvocationVieScolaireEvenement {
 public:
  TS_CLASSE(TConvocationsEssai, TDouble)
  TS_INTERFACES(IServiceConvocationVieScolaireEvenement)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableauEvenementVS(std::span<const uint32_t> L,
                                              const TypeOptionOperationTableau&) override {
    for (uint32_t n : L) J->Noter("Convocation.Supprimer " + N(n));
    return nullptr;
  }
};

// Journal only, like the convocations: the line holds the event's genre as a number, then the
// event's number, and no document row changes.
class TDocumentsEssai : public TDouble, public TNonApplicable_IServiceDocJointEleve {
 public:
  TS_CLASSE(TDocumentsEssai, TDouble)
  TS_INTERFACES(IServiceDocJointEleve)
  using TDouble::TDouble;
  void MAJSurSuppressionEvenementVS(const TypeGenreEvenementVS& g, uint32_t n) override {
    J->Noter("DocJoint.MAJ " + N(uint32_t(g)) + " " + N(n));
  }
};

// An interface's methods in slot order, each with its right.
using TMethodes = std::vector<std::pair<std::string, std::string>>;
inline TMethodes MethodesEtDroits(const TGUID& AInterface) {
  TMethodes r;
  // An interface that isn't found gives an empty list, so a test comparing with the expected
  // methods fails on the comparison instead of following a null pointer.
  if (const TInterfaceInvocable* i = InterfaceInvocable(AInterface))
    for (const TInfoMethodeType& m : i->Methodes())
      r.emplace_back(VersUtf8(m.Nom), VersUtf8(m.Droit));
  return r;
}

// The school a discipline test works on. Its constructor fills the tables and keeps the row
// numbers in public fields; the helpers add what a single test needs, such as courses, dossiers or
// dates. Not copyable, since the doubles hold pointers into E and the source of today's date
// captures this.
class TEcoleDiscipline {
 public:
  // The steps follow the references between rows: letter and SMS model before the motives and the
  // detention that name them, pupils before their responsibles. A new row must be added after
  // those it refers to.
  TEcoleDiscipline() {
    using essai_structure::InscrireDouble;
    InscrireDouble<IServiceElementDossier, TElementsDossierEssai>(&E.Proxies, B(), &E.Journal);
    InscrireDouble<IServiceDossier, TDossiersEssai>(&E.Proxies, B(), &E.Journal);
    InscrireDouble<IServiceConvocationVieScolaireEvenement, TConvocationsEssai>(&E.Proxies, B(),
                                                                                &E.Journal);
    InscrireDouble<IServiceDocJointEleve, TDocumentsEssai>(&E.Proxies, B(), &E.Journal);
    InscrireDouble<IServiceProgrammationPunition, TProgrammationsEssai>(&E.Proxies, B(),
                                                                        &E.Journal);
    InscrireDouble<IServiceObservationIndividuEleve, TObservationsEssai>(&E.Proxies, B(),
                                                                         &E.Journal);
    // Jour, Place and the class memberships made by Cours read this first date back from the
    // settings, so a test that moves it must do so before calling them.
    B()->ParametresAnnee()->SetPremiereDate(TDateTime(EncoderDate(2026, 8, 31)));
    B()->ParametresAnnee()->SetDerniereDate(TDateTime(EncoderDate(2027, 7, 2)));
    B()->ParametresGrille()->SetJoursOuvres(5, false);
    TypeLettreType t;
    B()->XiLettreType()->ValeursParDefaut(t);
    t.Libelle = u"Lettre retard";
    Lettre = E.Refs.Creer(B()->XiLettreType(), t);
    TypeSMSType s;
    B()->XiSMSType()->ValeursParDefaut(s);
    s.Libelle = u"SMS retard";
    SMS = E.Refs.Creer(B()->XiSMSType(), s);
    TXiMotifRetard* m = B()->XiMotifRetard();
    TypeMotifRetard r;
    // The origin and label are set after the initialisation, so the record ends with these two
    // values whatever the call put there. The remaining fields are left as the call filled them.
    m->InitialiserMotifPredefini(TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu, r);
    r.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
    r.Libelle = u"Motif non encore connu";
    Inconnu = m->CreerArticle(r);
    // Two opposite cases: Transport has neither letter nor SMS model (0 and 0), Reveil has both.
    // Lettre and SMS must hold their row numbers by now, or Reveil would be created with 0 as
    // well.
    Transport = MotifRetard(u"Transport", 0, 0);
    Reveil = MotifRetard(u"Réveil", Lettre, SMS);
    // Tests reach these rows by index, so the order counts: Professeurs[0] is PROF and
    // Professeurs[1] is AUTRE.
    for (const char16_t* n : {u"PROF", u"AUTRE"}) {
      TypeProfesseur p;
      B()->XiProfesseur()->ValeursParDefaut(p);
      p.Nom = n;
      Professeurs.push_back(E.Refs.Creer(B()->XiProfesseur(), p));
    }
    // Eleves[0] is ALPHA, Eleves[1] BETA, Eleves[2] GAMMA. The responsibles below and the class
    // made by Cours rely on the first two indexes.
    for (const char16_t* n : {u"ALPHA", u"BETA", u"GAMMA"}) {
      TypeEleve e;
      B()->XiEleve()->ValeursParDefaut(e);
      e.Nom = n;
      Eleves.push_back(E.Refs.Creer(B()->XiEleve(), e));
    }
    // GAMMA gets no responsible, which leaves a pupil for the case where there is nobody to
    // inform.
    Responsable(Eleves[0], true);
    Responsable(Eleves[1], false);
    TXiNaturePunition* np = B()->XiNaturePunition();
    TypeNaturePunition x;
    np->ValeursParDefaut(x);
    x.OrigineCreation = OCNP_Pre_ExclusionCours;
    x.GenrePunition = GP_ExclusionCours;
    x.Libelle = u"Exclusion de cours";
    Exclusion = np->CreerArticle(x);
    // The same record serves for both natures, so the defaults are loaded again to start the
    // detention afresh. Its OrigineCreation isn't set by hand and keeps what the defaults give.
    np->ValeursParDefaut(x);
    x.Libelle = u"Retenue";
    x.GenrePunition = GP_Retenues;
    x.Programmable = true;
    x.NumeroLettreType = Lettre;
    Retenue = np->CreerArticle(x);
    // The two flags are the dossier requirement, then the web publication; at most one is set per
    // object, so a test can tell which of them caused a behaviour.
    ObjetLibre = ObjetDossier(u"Bavardage", false, false);
    ObjetDossierExige = ObjetDossier(u"Violence", true, false);
    ObjetPublie = ObjetDossier(u"Travail", false, true);
    // Must stay last: it drops what building the school may have noted, so a test starts from an
    // empty journal and can compare it whole.
    E.Journal.Appels.clear();
  }
  TEcoleDiscipline(const TEcoleDiscipline&) = delete;
  TEcoleDiscipline& operator=(const TEcoleDiscipline&) = delete;

  // The pointer is borrowed from E.Base and is valid as long as this school lives.
  TBaseXiSco* B() { return &*E.Base; }

  // The label also serves as the code. For ALettre and ASMS, 0 means no model. Nothing looks for
  // an existing motive, so two calls with the same label make two rows.
  uint32_t MotifRetard(const char16_t* ALibelle, uint32_t ALettre, uint32_t ASMS) {
    TypeMotifRetard r;
    B()->XiMotifRetard()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.Code = ALibelle;
    r.NumeroLettreType = ALettre;
    r.NumeroSMSType = ASMS;
    return B()->XiMotifRetard()->CreerArticle(r);
  }
  uint32_t ObjetDossier(const char16_t* ALibelle, bool AObligatoire, bool APublie) {
    TypeObjetDossier o;
    B()->XiObjetDossier()->ValeursParDefaut(o);
    o.Libelle = ALibelle;
    o.DossierObligatoire = AObligatoire;
    o.PublicationWeb = APublie;
    return E.Refs.Creer(B()->XiObjetDossier(), o);
  }
  // A class holding the first two pupils, made once, and a course of it of
  // ADuree places from ASlot on every day of week 1 to 40, taught by
  // AProfesseur.
  uint32_t Cours(uint32_t ASlot, uint32_t ADuree, uint32_t AProfesseur) {
    // Classe at 0 means not made yet. The subject is created in the same block, so the two exist
    // together, and later courses share them.
    if (!Classe) {
      TypeClasse k;
      B()->XiClasse()->ValeursParDefaut(k);
      k.Nom = u"3A";
      Classe = E.Refs.Creer(B()->XiClasse(), k);
      for (uint32_t e : {Eleves[0], Eleves[1]}) {
        TypeRelationRessourceEleve r;
        B()->XiRelationRessourceEleve()->ValeursParDefaut(r);
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = Classe;
        r.NumeroEleve = e;
        // Membership runs from the first day of the year with no end date, so both pupils belong
        // to the class on whatever day of the year a test picks.
        r.DateDebut = B()->ParametresAnnee()->GetPremiereDate();
        r.DateFin = CDateSansFin;
        E.Refs.Creer(B()->XiRelationRessourceEleve(), r);
      }
      TypeMatiere m;
      B()->XiMatiere()->ValeursParDefaut(m);
      m.Code = u"SVT";
      m.Libelle = u"Sciences";
      Matiere = E.Refs.Creer(B()->XiMatiere(), m);
    }
    // One set of weeks serves the course, its potential weeks and its two resource relations, so
    // they can't disagree. A test needing a course outside weeks 1 to 40 must change all of them.
    TypeDomaine w;
    w.AjouterIntervalle(1, 40);
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    c.NumeroMatiere = Matiere;
    c.Place = ASlot;
    c.Duree = ADuree;
    c.DomaineCours = w;
    c.DomainePotentiel = w;
    c.Etat = TypeEtatCours::Pose;
    const uint32_t n = E.Refs.Creer(B()->XiCours(), c);
    // One relation row for the class and one for the teacher, which is how the course is tied to
    // them; the course row itself names neither. They need n, hence the course is created first.
    for (auto [g, r] : {std::pair{TypeGenreRessource::Classe, Classe},
                        std::pair{TypeGenreRessource::Professeur, AProfesseur}}) {
      TypeRelationCoursRessource x;
      B()->XiRelationCoursRessource()->ValeursParDefaut(x);
      x.NumeroCours = n;
      x.GenreRessource = g;
      x.NumeroRessource = r;
      x.NumeroMatiere = Matiere;
      // Taken from the course and not left at the relation's own default, so that both rows carry
      // the same alternation.
      x.NumeroAlternance = c.NumeroAlternance;
      x.DomaineRelation = w;
      E.Refs.Creer(B()->XiRelationCoursRessource(), x);
    }
    return n;
  }
  // A responsible receiving the pupil's news, with a mobile; SMS allowed
  // when ASMS.
  void Responsable(uint32_t AEleve, bool ASMS) {
    TypeCoordonnees c;
    B()->XiCoordonnees()->ValeursParDefaut(c);
    c.TelephonePortable.Numero = u"0601020304";
    // The mobile number is filled in either way, so the permission is the one difference between a
    // responsible made with true and one made with false.
    c.SMSAutorise = ASMS;
    TypeResponsable r;
    B()->XiResponsable()->ValeursParDefaut(r);
    r.Nom = u"PARENT";
    // Details, then responsible, then relation: each row is created just before the one that
    // stores its number.
    r.NumeroCoordonnees = E.Refs.Creer(B()->XiCoordonnees(), c);
    TypeRelationEleveResponsable l;
    B()->XiRelationEleveResponsable()->ValeursParDefaut(l);
    l.NumeroEleve = AEleve;
    l.NumeroResponsable = E.Refs.Creer(B()->XiResponsable(), r);
    l.DestinataireInfosEleve = true;
    E.Refs.Creer(B()->XiRelationEleveResponsable(), l);
  }
  // A dossier of the pupil holding the elements of genre AGenre.
  uint32_t Dossier(uint32_t AEleve, TypeGenreElementDossier AGenre,
                   std::initializer_list<uint32_t> AElements) {
    TypeDossier d;
    B()->XiDossier()->ValeursParDefaut(d);
    d.NumeroEleve = AEleve;
    const uint32_t n = E.Refs.Creer(B()->XiDossier(), d);
    // One row per number, all of genre AGenre: {4, 9} gives one dossier with two elements, and an
    // empty list a dossier without any. The dossier double isn't involved, so no
    // "Dossier.CreerPourElementDeGenre" line is noted.
    for (uint32_t x : AElements) {
      TypeElementDossier e;
      B()->XiElementDossier()->ValeursParDefaut(e);
      e.NumeroDossier = n;
      e.GenreElement = AGenre;
      e.NumeroElement = x;
      E.Refs.Creer(B()->XiElementDossier(), e);
    }
    return n;
  }
  static TDateTime Date(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TDateTime(EncoderDate(AAnnee, AMois, AJour));
  }
  // First place of the date plus the slot. ASlot counts from 0 and isn't checked against the
  // number of places in a day.
  uint32_t PlaceDeDate(TDateTime ADate, uint32_t ASlot = 0) {
    return static_cast<uint32_t>(B()->RequetesPlaces()->PremierePlaceAbsolueDeDate(ADate)) + ASlot;
  }
  // Counts calendar days, weekends included: 0 is Monday 31 August 2026, 5 a Saturday, 7 Monday 7
  // September and 16 Wednesday 16 September, the date Aujourdhui starts with.
  TDateTime Jour(int AJour) {
    return TDateTime(B()->ParametresAnnee()->GetPremiereDate().Valeur + AJour);
  }
  // Slot ASlot of day AJour of the year (day 0: its first date).
  uint32_t Place(int AJour, uint32_t ASlot = 0) {
    // Place(7, 2) is the third slot of Monday 7 September, 2 added to that day's first absolute
    // place.
    return static_cast<uint32_t>(B()->RequetesPlaces()->PremierePlaceAbsolueDeDate(Jour(AJour))) +
           ASlot;
  }
  // The noted texts start with the service's name, so a prefix such as "Programmation." picks out
  // the calls made to one double.
  std::vector<std::string> Appels(const std::string& APrefixe) const {
    return E.Journal.De(APrefixe);
  }

  // Declared first so that it is built before the other members and destroyed after them; the
  // constructor body and the doubles depend on it.
  essai_structure::TEcoleEssai E;
  // The model's today; Wednesday of week 3 unless a test moves it.
  TDateTime Aujourdhui = Date(2026, 9, 16);
  // Reads Aujourdhui on each request and keeps no copy, so a test moves today by assigning that
  // field. It stays declared after Aujourdhui, which is thus set before anything can ask for it.
  TSourceAujourdhuiModele SourceAujourdhui{[this] { return Aujourdhui; }};
  // Row numbers, filled in by the constructor.
  uint32_t Lettre = 0, SMS = 0, Inconnu = 0, Transport = 0, Reveil = 0;
  uint32_t Exclusion = 0, Retenue = 0, ObjetLibre = 0, ObjetDossierExige = 0, ObjetPublie = 0;
  // Both stay 0 until the first call of Cours.
  uint32_t Classe = 0, Matiere = 0;
  std::vector<uint32_t> Professeurs, Eleves;
};

}  // namespace tessaron::essai_discipline
