// The verifiers of the timetable's reference data over a small school whose
// services are recording doubles: each double notes its call and writes the
// table as the service would, and a call named in the journal's failures
// raises, as a service refusing.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>
#include <string_view>

#include "database/CustomNetDonnee.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_JourFerie.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionAbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_Recreation.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificateurBaseSco.h"

namespace tessaron {
namespace essai_verificateurs_edt {

using essai_structure::TDouble;
using essai_structure::TJournal;

// Journal entries are compared as whole strings, so a number built into an expected entry must
// read just as the doubles write it: plain decimal, as in "Matiere.Supprimer 12 127".
std::string Nu(uint32_t n) {
  return std::to_string(n);
}

// Stands in for the removal of what an absence cancelled. It deletes by the absence number a
// alone: the course c is written to the journal but does not narrow the deletion, and the domain
// is ignored, so a test must give each absence its own cancellations.
class TAnnulationsEssai : public TDouble, public TNonApplicable_IServiceAnnulationCours {
 public:
  TS_CLASSE(TAnnulationsEssai, TDouble)
  TS_INTERFACES(IServiceAnnulationCours)
  using TDouble::TDouble;
  void EnleverPourLeCours(uint32_t c, const TypeCauseAnnulationCours&, uint32_t a,
                          const TypeDomaine&) override {
    // The note comes before the table is touched, here and in the other doubles. A call whose
    // noted text is among the failures raises at this point, so a refused call leaves the records
    // as they were, and tests can check that.
    J->Noter("Annulation.Enlever " + N(c) + " " + N(a));
    for (uint32_t n : B->XiAnnulationCours()->ListerAnnulationsDAbsence(a))
      B->XiAnnulationCours()->DoSupprimer(n);
  }
};

// Every resource with two absences or more overlaps, with the same motive.
class TCorrectionAbsencesEssai : public TDouble,
                                 public TNonApplicable_IServiceCorrectionAbsenceRessource {
 public:
  TS_CLASSE(TCorrectionAbsencesEssai, TDouble)
  TS_INTERFACES(IServiceCorrectionAbsenceRessource)
  using TDouble::TDouble;
  // This detection is not noted in the journal, since it writes nothing. That lets a check-only
  // pass go through it and still be expected to leave the journal empty. The text added to
  // AErreur, such as "superposition 4", is what tests look for to know the double was asked.
  bool DetecterSuperpositions(const TypeGenreRessource& g, uint32_t r, bool& ADifferents,
                              bool& AMeme, IPtr<IErreur>& AErreur) override {
    // ADifferents stays false, so a correction that follows is asked for the same motive and is
    // noted with " meme".
    ADifferents = false;
    // The places are not compared: two absences 10-20 and 30-40 would count as overlapping too.
    // Tests that want a resource without overlap must give it a single absence.
    AMeme = B->XiAbsenceRessource()->ListerAbsencesDeRessource(r, g).size() > 1;
    if (AMeme) AjouterErreur(u"superposition " + U(N(r)), AErreur, u"SUPERPOSITIONS");
    return AMeme;
  }
  void CorrigerSuperpositions(const TypeGenreRessource& g, uint32_t r, bool& ACorrection,
                              bool AMeme) override {
    J->Noter("Absences.Corriger " + N(r) + (AMeme ? " meme" : " differents"));
    // The numbers are copied into a vector before the first deletion, so deleting records cannot
    // disturb the walk.
    std::vector<uint32_t> a = B->XiAbsenceRessource()->ListerAbsencesDeRessource(r, g);
    // Starting at 1 keeps the first absence listed. With two absences one is deleted and one
    // stays, after which DetecterSuperpositions answers false for that resource.
    for (size_t i = 1; i < a.size(); ++i) B->XiAbsenceRessource()->DoSupprimer(a[i]);
    ACorrection = true;
  }
};

// Batch deletion and single deletion carry different names in the journal, so a test can tell
// which route the verifier took and not just that the records went.
class TDisponibilitesEssai : public TDouble, public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // The size of the batch is noted, not the numbers in it. Three identical availabilities
    // reduced to one thus read "Dispo.SupprimerTableau 2", and which record survived has to be
    // checked in the table.
    J->Noter("Dispo.SupprimerTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) B->XiDisponibilite()->DoSupprimer(n);
    return nullptr;
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Dispo.Supprimer " + N(n));
    B->XiDisponibilite()->DoSupprimer(n);
  }
};

class TMatieresEssai : public TDouble, public TNonApplicable_IServiceMatiere {
 public:
  TS_CLASSE(TMatieresEssai, TDouble)
  TS_INTERFACES(IServiceMatiere)
  using TDouble::TDouble;
  // The record is read whole, two fields are replaced and it is written back, so its other fields
  // keep their values. Code and label are noted joined by a slash, as in "Maths_1/Maths_1", and a
  // stray space in either would make the comparison fail.
  void ModifierCodeEtLibelle(uint32_t n, const UString& c, const UString& l) override {
    J->Noter("Matiere.ModifierCodeEtLibelle " + N(n) + " " + VersUtf8(c) + "/" + VersUtf8(l));
    TypeMatiere m = B->XiMatiere()->Article(n);
    m.Code = c;
    m.Libelle = l;
    B->XiMatiere()->Modifier(n, m);
  }
  void Supprimer(uint32_t n, const TypesForcageDonneesBloquantesSR& f,
                 const TypeEnsembleStatut&) override {
    // Of the forcing set, the first byte alone is noted. Tests expect 127 here, that is the seven
    // low bits set, so a change in what the verifier forces shows up in the journal.
    J->Noter("Matiere.Supprimer " + N(n) + " " + N(f.Octets()[0]));
    B->XiMatiere()->DoSupprimer(n);
  }
};

// ModifierNom writes nothing when the journal's failures name "Salle.Sourde".
class TSallesEssai : public TDouble, public TNonApplicable_IServiceSalle {
 public:
  TS_CLASSE(TSallesEssai, TDouble)
  TS_INTERFACES(IServiceSalle)
  using TDouble::TDouble;
  void ModifierNom(uint32_t n, const UString& ANom) override {
    J->Noter("Salle.ModifierNom " + N(n) + " " + VersUtf8(ANom));
    // "Salle.Sourde" is a switch and not the text of a noted call, so the line above does not
    // raise for it. The caller gets a normal return while the name stays unchanged, which is a
    // different case from a refusal.
    if (J->Echecs.contains("Salle.Sourde")) return;
    TypeSalle s = B->XiSalle()->Article(n);
    s.Nom = ANom;
    B->XiSalle()->Modifier(n, s);
  }
  void Supprimer(uint32_t n, const TypesForcageDonneesBloquantesSR& f,
                 const TypeEnsembleStatut&) override {
    J->Noter("Salle.Supprimer " + N(n) + " " + N(f.Octets()[0]));
    B->XiSalle()->DoSupprimer(n);
  }
};

// Stands in for the constraint service with one journal name per field changed. A test can
// therefore check which of the two fields was reset, and in which order when both were at fault.
class TContraintesEssai : public TDouble, public TNonApplicable_IServiceContrainteMatiereClasse {
 public:
  TS_CLASSE(TContraintesEssai, TDouble)
  TS_INTERFACES(IServiceContrainteMatiereClasse)
  using TDouble::TDouble;
  void ModifierMaxHeures(uint32_t n, uint32_t h) override {
    J->Noter("Contrainte.ModifierMaxHeures " + N(n) + " " + N(h));
    TypeContrainteMatiereClasse c = B->XiContrainteMatiereClasse()->Article(n);
    c.MaxHeures = h;
    B->XiContrainteMatiereClasse()->Modifier(n, c);
  }
  void ModifierGenreSuccessionImposee(uint32_t n, const TypeGenreSuccessionImposee& g) override {
    // The enumeration is noted as its number, so the expected entry for a succession reset ends in
    // 0.
    J->Noter("Contrainte.ModifierGenreSuccessionImposee " + N(n) + " " + N(uint32_t(g)));
    TypeContrainteMatiereClasse c = B->XiContrainteMatiereClasse()->Article(n);
    c.GenreSuccessionImposee = g;
    B->XiContrainteMatiereClasse()->Modifier(n, c);
  }
  void Supprimer(uint32_t n, bool s) override {
    // The flag is added to the entry when set, and is otherwise without effect: the double deletes
    // constraint n and leaves a symmetric one alone.
    J->Noter("Contrainte.Supprimer " + N(n) + (s ? " symetrique" : ""));
    B->XiContrainteMatiereClasse()->DoSupprimer(n);
  }
};

// The management of violations switched off: both tables emptied.
class TCoursEssai : public TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursEssai, TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  void ActiverViolations(const TypeOptionViolation& o) override {
    // The option is noted as its number but does not choose what happens below: both tables are
    // emptied whatever value is received. The tests check the value through the entry
    // "Cours.ActiverViolations 1".
    J->Noter("Cours.ActiverViolations " + N(uint32_t(o)));
    // The relations go before the violations because each relation holds the number of a
    // violation. In the other order, relations would point for a moment at deleted records.
    for (uint32_t n : B->XiRelationViolationCours()->GetNumerosArticles())
      B->XiRelationViolationCours()->DoSupprimer(n);
    for (uint32_t n : B->XiViolation()->GetNumerosArticles()) B->XiViolation()->DoSupprimer(n);
  }
};

// The locked weeks written in the parameters, as the service does.
class TConfigurationEssai : public TDouble, public TNonApplicable_IServiceParametresConfiguration {
 public:
  TS_CLASSE(TConfigurationEssai, TDouble)
  TS_INTERFACES(IServiceParametresConfiguration)
  using TDouble::TDouble;
  void ModifierDomaineVerrouillageSemaines(const TypeDomaineHebdomadaire& d) override {
    // The domain is noted in its text form: "[]" when no week is locked and "[5]" when week 5 is.
    // The journal therefore keeps the unlocking and the relocking as two entries, although the
    // parameters show just the last state.
    J->Noter("Configuration.Verrou " + VersUtf8(TypeDomaine(d).ToString()));
    B->ParametresConfiguration()->SetDomaineVerrouSemaines(d);
  }
};

// The cancellations handed over deleted.
class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  void SupprimerCoursDeSubstitutionEtAnnulations(const TAssociationCardinalDomaine*&,
                                                 const TAssociationCardinalDomaine*& a) override {
    J->Noter("Substitut.SupprimerAnnulations");
    // The elements of the association are read as course numbers, and the cancellations of those
    // courses are deleted without looking at the weeks beside them. With "Substitut.Sourd" the
    // call is noted and the loop deletes nothing, so the caller sees success but the cancellations
    // remain.
    for (const auto& e : a->Elements())
      for (uint32_t n : B->XiAnnulationCours()->ListerAnnulationsDuCours(e.Numero))
        if (!J->Echecs.contains("Substitut.Sourd")) B->XiAnnulationCours()->DoSupprimer(n);
  }
  // Noted and nothing more: the tables do not change, so a test can see that the verifier asked
  // for the transformation but not its result.
  void TransformerCoursDeSubstitutionEnExceptionnels(const TAssociationCardinalDomaine*&) override {
    J->Noter("Substitut.Transformer");
  }
};

class TJoursFeriesEssai : public TDouble, public TNonApplicable_IServiceJourFerie {
 public:
  TS_CLASSE(TJoursFeriesEssai, TDouble)
  TS_INTERFACES(IServiceJourFerie)
  using TDouble::TDouble;
  void ModifierLesDatesFeriees(const std::vector<TypeIntervalDateTime>& s,
                               const std::vector<TypeIntervalDateTime>&, bool, bool, bool, bool,
                               const std::vector<TypeVacanceScolaire>&, bool& d) override {
    J->Noter("Ferie.Modifier " + N(uint32_t(s.size())));
    // Each interval is turned back into a holiday by its start date alone; the end date is not
    // compared. The start must therefore be the very value stored in the record, time of day
    // included.
    for (const TypeIntervalDateTime& i : s)
      B->XiJourFerie()->DoSupprimer(B->XiJourFerie()->ChercherParDateDebut(i.DateDebut));
    d = false;
  }
};

class TRelationsCalendrierEssai
    : public TDouble,
      public TNonApplicable_IServiceRelationAlternancePeriodeCalendrierCalendrier {
 public:
  TS_CLASSE(TRelationsCalendrierEssai, TDouble)
  TS_INTERFACES(IServiceRelationAlternancePeriodeCalendrierCalendrier)
  using TDouble::TDouble;
  // Origin and the three numbers are noted in the order they are received, zeros included, so an
  // entry shows which side of the relation was left empty.
  void Creer(const TypeOrigineCreationRAPCC& o, uint32_t a, uint32_t p, uint32_t c,
             uint32_t& ACree) override {
    J->Noter("RAPCC.Creer " + N(uint32_t(o)) + " " + N(a) + " " + N(p) + " " + N(c));
    // Set before the early return, so a deaf service hands back 0 rather than whatever the
    // caller's variable held. Zero is how the caller can tell that no record was made, since no
    // exception is raised.
    ACree = 0;
    if (J->Echecs.contains("RAPCC.Sourd")) return;
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    r.OrigineCreation = o;
    r.NumeroAlternance = a;
    r.NumeroPeriodeCalendrier = p;
    r.NumeroCalendrier = c;
    ACree = B->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("RAPCC.Supprimer " + N(n));
    B->XiRelationAlternancePeriodeCalendrierCalendrier()->DoSupprimer(n);
  }
};

// Writes the new name exactly as given, without trimming or testing whether it is taken. The name
// found in the journal is thus entirely the verifier's choice.
class TClassesEssai : public TDouble, public TNonApplicable_IServiceClasse {
 public:
  TS_CLASSE(TClassesEssai, TDouble)
  TS_INTERFACES(IServiceClasse)
  using TDouble::TDouble;
  void ModifierNom(uint32_t n, const UString& ANom) override {
    J->Noter("Classe.ModifierNom " + N(n) + " " + VersUtf8(ANom));
    TypeClasse c = B->XiClasse()->Article(n);
    c.Nom = ANom;
    B->XiClasse()->Modifier(n, c);
  }
};

// The reciprocal made, unless the journal's failures name "Lien.Sourd".
class TLiensPartiesEssai : public TDouble, public TNonApplicable_IServiceRelationPartiesDeClasse {
 public:
  TS_CLASSE(TLiensPartiesEssai, TDouble)
  TS_INTERFACES(IServiceRelationPartiesDeClasse)
  using TDouble::TDouble;
  // The model is stored as received, so fields beyond the two parts, such as Obligatoire, are
  // those the verifier put in it. A deaf service returns 0 in ACree and creates nothing.
  void CreerSurModele(TypeRelationPartiesDeClasse& r, uint32_t& ACree) override {
    J->Noter("Lien.Creer " + N(r.NumeroPartie1) + " " + N(r.NumeroPartie2));
    ACree = J->Echecs.contains("Lien.Sourd") ? 0 : B->XiRelationPartiesDeClasse()->CreerArticle(r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Lien.Supprimer " + N(n));
    B->XiRelationPartiesDeClasse()->DoSupprimer(n);
  }
};

class TPartiesEssai : public TDouble, public TNonApplicable_IServicePartieDeClasse {
 public:
  TS_CLASSE(TPartiesEssai, TDouble)
  TS_INTERFACES(IServicePartieDeClasse)
  using TDouble::TDouble;
  void Supprimer(uint32_t n, const TypesForcageDonneesBloquantesSR& f,
                 const TypeEnsembleStatut&) override {
    J->Noter("Partie.Supprimer " + N(n) + " " + N(f.Octets()[0]));
    B->XiPartieDeClasse()->DoSupprimer(n);
  }
};

// Changes NomKIV and leaves NomMALVERO alone, so a test with faults in the first name can give the
// second any distinct value.
class TGroupesEssai : public TDouble, public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TGroupesEssai, TDouble)
  TS_INTERFACES(IServiceGroupe)
  using TDouble::TDouble;
  void ModifierNomKIV(uint32_t n, const UString& ANom) override {
    J->Noter("Groupe.ModifierNomKIV " + N(n) + " " + VersUtf8(ANom));
    TypeGroupe g = B->XiGroupe()->Article(n);
    g.NomKIV = ANom;
    B->XiGroupe()->Modifier(n, g);
  }
};

// Each test gets a fresh school, an empty journal and its own list of services. The tests put a
// fault in the tables with the helpers, run one verifier with Passe, then compare three things:
// the text of the report, the calls in the journal and the records left. Records are written
// straight to the tables, so the setting up leaves no entry in the journal.
class VerificateursEDT : public ::testing::Test {
 protected:
  VerificateursEDT() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Inscrire<IServiceAnnulationCours, TAnnulationsEssai>();
    Inscrire<IServiceCorrectionAbsenceRessource, TCorrectionAbsencesEssai>();
    Inscrire<IServiceDisponibilite, TDisponibilitesEssai>();
    Inscrire<IServiceMatiere, TMatieresEssai>();
    Inscrire<IServiceSalle, TSallesEssai>();
    Inscrire<IServiceContrainteMatiereClasse, TContraintesEssai>();
    Inscrire<IServiceCours, TCoursEssai>();
    Inscrire<IServiceParametresConfiguration, TConfigurationEssai>();
    Inscrire<IServiceSubstitut, TSubstitutsEssai>();
    Inscrire<IServiceJourFerie, TJoursFeriesEssai>();
    Inscrire<IServiceRelationAlternancePeriodeCalendrierCalendrier, TRelationsCalendrierEssai>();
    Inscrire<IServiceClasse, TClassesEssai>();
    Inscrire<IServiceRelationPartiesDeClasse, TLiensPartiesEssai>();
    Inscrire<IServiceGroupe, TGroupesEssai>();
    Inscrire<IServicePartieDeClasse, TPartiesEssai>();
  }
  ~VerificateursEDT() override {
    // The base lets go of the list before the list is emptied, so it never holds a list whose
    // services are gone. This runs in the destructor body, while the base and the journal that the
    // doubles point to are still alive.
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  template <class I, class S>
  void Inscrire() {
    essai_structure::InscrireDouble<I, S>(&Proxies, &*Base, &Journal);
  }
  TBaseXiSco* B() { return &*Base; }

  // The checks of the declared verifier AVerificateur over its table; the
  // text of the pass.
  UString Passe(const char16_t* AVerificateur, bool ACorriger = true) {
    // The verifier is looked up by its class name in the declarations, which also give the table
    // it works on. A name passed here must be a declared one: the declaration is used right after
    // this check.
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr);
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    // The explicit and manual bits are always set and the correcting bit is added on request.
    // Without ACorriger the byte is 12, the same options as the check-only pass over the whole
    // base further down.
    const uint8_t o = (ACorriger ? COptVerifCorriger : 0) | COptVerifExplicite | COptVerifManuelle;
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(o), nullptr));
  }

  // The helpers start from the table's default values and then set the fields a test cares about,
  // so the fault under test is not mixed with others coming from unset fields.
  uint32_t Salle(const char16_t* ANom) {
    TypeSalle s;
    B()->XiSalle()->ValeursParDefaut(s);
    s.Nom = ANom;
    return Refs.Creer(B()->XiSalle(), s);
  }
  uint32_t Matiere(const UString& ACode, const UString& ALibelle) {
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Code = ACode;
    m.Libelle = ALibelle;
    return Refs.Creer(B()->XiMatiere(), m);
  }
  // The two places are stored as given, without ordering them or holding them inside the year.
  // Tests use this to write faulty absences, such as one from place 10 to place 4.
  uint32_t Absence(uint32_t ASalle, uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceRessource a;
    B()->XiAbsenceRessource()->ValeursParDefaut(a);
    a.GenreRessource = TypeGenreRessource::Salle;
    a.NumeroRessource = ASalle;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return Refs.Creer(B()->XiAbsenceRessource(), a);
  }
  // The first absolute place of the day ADecalage days after the year's last.
  uint32_t PlaceApresAnnee(int ADecalage) {
    // Dates count in days, so the offset is simply added. An offset of -1 gives the day before the
    // year's last and 3 gives a day beyond it; an absence between the two starts inside the year
    // and ends outside.
    const double d = B()->ParametresAnnee()->GetDerniereDate().Valeur + ADecalage;
    return uint32_t(B()->RequetesPlaces()->PremierePlaceAbsolueDeDate(TDateTime(d)));
  }

  // The order of these members matters at destruction: they go in reverse, so the base outlives
  // the references, the service list and the journal.
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  TJournal Journal;
};

// Reports carry other text around the message of interest, so most checks look for a fragment.
// Those that compare the whole text do so to prove that nothing else was reported.
bool Contient(const UString& ATexte, const UString& AMorceau) {
  return ATexte.find(AMorceau) != UString::npos;
}

// --- Absences and availabilities.

TEST_F(VerificateursEDT, AbsenceHorsAnneeSignaleeSansCorrectionSupprimeeAvec) {
  // The checking round comes first and must leave both records in place; the correcting round then
  // works on a new room and a new absence, and must remove both.
  for (const bool LCorriger : {false, true}) {
    SCOPED_TRACE(LCorriger ? "correcting" : "checking");
    Journal.Appels.clear();
    const uint32_t s = Salle(LCorriger ? u"S2" : u"S1");
    const uint32_t a = Absence(s, PlaceApresAnnee(-1), PlaceApresAnnee(3));
    TypeAnnulationCours c;
    TypeCours LCours = Base.CoursValide();
    c.NumeroCours = Refs.Creer(B()->XiCours(), LCours);
    c.GenreCauseAnnulation = cacAbsence;
    c.NumeroCauseAnnulation = a;
    c.DomaineAnnulation.AjouterSemaine(3);
    const uint32_t LAnnulation = Refs.Creer(B()->XiAnnulationCours(), c);
    const UString r = Passe(u"TVerificateurAbsenceRessource", LCorriger);
    EXPECT_TRUE(Contient(r, u"L'absence de la salle " + B()->XiSalle()->GetNom(s) + u" du "))
        << VersUtf8(r);
    EXPECT_TRUE(Contient(r, u"est hors année scolaire")) << VersUtf8(r);
    // A check-only pass changes nothing, neither the absence nor what it
    // cancelled.
    EXPECT_EQ(B()->XiAbsenceRessource()->ArticleExiste(a), !LCorriger);
    EXPECT_EQ(B()->XiAnnulationCours()->ArticleExiste(LAnnulation), !LCorriger);
    // The entry must name the course and then the absence, and be the single one. In the checking
    // round the expected list is empty, which proves that the service was not even asked.
    EXPECT_EQ(Journal.De("Annulation."),
              LCorriger ? std::vector<std::string>{"Annulation.Enlever " + Nu(c.NumeroCours) + " " +
                                                   Nu(a)}
                        : std::vector<std::string>{});
    // After the correcting round the verifier has already deleted the records. After the checking
    // round they are still there and must go by hand, otherwise the next pass would also find the
    // first absence and note a second call.
    if (LCorriger) break;
    B()->XiAnnulationCours()->DoSupprimer(LAnnulation);
    B()->XiAbsenceRessource()->DoSupprimer(a);
  }
}

// The start, 10, is greater than the end, 4. Such an absence has no meaning to restore, and the
// pass is expected to delete it.
TEST_F(VerificateursEDT, AbsencePlacesInverseesSupprimee) {
  const uint32_t a = Absence(Salle(u"S"), 10, 4);
  EXPECT_TRUE(
      Contient(Passe(u"TVerificateurAbsenceRessource"), u"Place début > place fin pour absence"));
  EXPECT_FALSE(B()->XiAbsenceRessource()->ArticleExiste(a));
}

// Room B12 has two absences sharing places 15 to 20, while the other room has one on the same
// places as B12's first. The second room shows that the grouping is by resource: equal places in
// different rooms are no overlap.
TEST_F(VerificateursEDT, SuperpositionDAbsencesReparee) {
  const uint32_t s = Salle(u"B12");
  Absence(s, 10, 20);
  Absence(s, 15, 25);
  Absence(Salle(u"Seule"), 10, 20);
  const UString r = Passe(u"TVerificateurAbsenceRessource");
  EXPECT_TRUE(Contient(r, u"superposition " + U(Nu(s)))) << VersUtf8(r);
  EXPECT_TRUE(Contient(r,
                       u"**** CORRECTION SUPERPOSITION D'ABSENCES RESSOURCE\r\n"
                       u"Correction de superpositions d'absences de même motif de la salle "
                       u"B12."))
      << VersUtf8(r);
  // Asked once, about the room with two absences; then not tested again.
  EXPECT_EQ(Journal.De("Absences."),
            std::vector<std::string>{"Absences.Corriger " + Nu(s) + " meme"});
  EXPECT_EQ(
      B()->XiAbsenceRessource()->ListerAbsencesDeRessource(s, TypeGenreRessource::Salle).size(),
      1u);
}

TEST_F(VerificateursEDT, SuperpositionRefuseeDitImpossible) {
  const uint32_t s = Salle(u"B12");
  Absence(s, 10, 20);
  Absence(s, 15, 25);
  // The failure must be spelled exactly as the double notes it, " meme" included, or the call
  // would go through. The refusal must then reach the report as an impossible correction and not
  // leave the pass as an exception.
  Journal.Echecs.insert("Absences.Corriger " + Nu(s) + " meme");
  const UString r = Passe(u"TVerificateurAbsenceRessource");
  EXPECT_TRUE(Contient(
      r, u"Correction impossible des superpositions d'absences de même motif de la salle B12."))
      << VersUtf8(r);
}

// Four availabilities are made: three identical and one whose end is 4 instead of 3. Two of the
// three must go in a single batch, the first created must stay, and the fourth must not be taken
// for a duplicate.
TEST_F(VerificateursEDT, DisponibilitesEnDoubleReduitesAUne) {
  const uint32_t s = Salle(u"S");
  TypeDisponibilite d;
  d.GenreArticle = TypeGenreArticleDispo::GA_Salle;
  d.NumeroArticle = s;
  d.PlaceDebut = 1;
  d.PlaceFin = 3;
  d.GenreDisponibilite = GD_IndisponibiliteDure;
  d.DomaineDisponibilite = B()->ParametresAnnee()->GetDomaineFrequence(0);
  // Guards the setting up: with an empty domain the records would be faulty in themselves, and the
  // test would no longer be about duplicates alone.
  ASSERT_FALSE(d.DomaineDisponibilite.EstVide());
  const uint32_t LPremiere = Refs.Creer(B()->XiDisponibilite(), d);
  Refs.Creer(B()->XiDisponibilite(), d);
  Refs.Creer(B()->XiDisponibilite(), d);
  d.PlaceFin = 4;
  const uint32_t LAutre = Refs.Creer(B()->XiDisponibilite(), d);
  const UString r = Passe(u"TVerificateurDisponibilite");
  EXPECT_TRUE(Contient(r, u"Correction doublons pour la disponibilité numéro " + U(Nu(LPremiere))))
      << VersUtf8(r);
  EXPECT_EQ(B()->XiDisponibilite()->GetNumerosArticles(),
            (std::vector<uint32_t>{LPremiere, LAutre}));
  EXPECT_EQ(Journal.De("Dispo."), std::vector<std::string>{"Dispo.SupprimerTableau 2"});
}

TEST_F(VerificateursEDT, DisponibilitesFautives) {
  const TypeDomaine LAnnee = B()->ParametresAnnee()->GetDomaineFrequence(0);
  const uint32_t LNonPlace = B()->ParametresGrille()->GetPlacesParSemaine();
  // Abimer breaks one property of an otherwise valid availability, so each message can be tied to
  // one fault. Gardee tells the two outcomes apart: true when the record is repaired in place,
  // false when it is deleted.
  struct TCas {
    const char* Nom;
    std::function<void(TypeDisponibilite&)> Abimer;
    const char16_t* Message;
    bool Gardee;
  };
  // Places are numbered from 0, so the number of places per week is the first value past the grid.
  // In the second case the start becomes 5 while the end stays 2.
  const TCas LCas[] = {
      {"fin hors grille", [&](TypeDisponibilite& d) { d.PlaceFin = LNonPlace; },
       u"PlaceFin incorrect pour la disponibilité numéro ", false},
      {"début après fin", [](TypeDisponibilite& d) { d.PlaceDebut = 5; },
       u"PlaceDebut > PlaceFin pour la disponibilité numéro ", false},
      {"semaine 53",
       [](TypeDisponibilite& d) {
         // Bit 53 is added to the raw 64-bit value and copied bit for bit into the domain, without
         // going through a member function of TypeDomaine. The weeks of the year remain set, and
         // that is why this case can be repaired rather than deleted.
         d.DomaineDisponibilite =
             std::bit_cast<TypeDomaine>(d.DomaineDisponibilite.Valeur() | (uint64_t(1) << 53));
       },
       u"DomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro ", true},
      {"hors année",
       [&](TypeDisponibilite& d) {
         // The complement of the year's weeks shares no week with the year. Nothing usable would
         // be left after cutting it down, hence a deletion and not a repair.
         d.DomaineDisponibilite = TypeDomaine::DepuisValeur(~LAnnee.Valeur());
       },
       u"DomaineDisponibilite incorrect pour la disponibilité numéro ", false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeDisponibilite d;
    d.GenreArticle = TypeGenreArticleDispo::GA_Salle;
    d.NumeroArticle = Salle(U(c.Nom).c_str());
    d.PlaceDebut = 1;
    d.PlaceFin = 2;
    d.DomaineDisponibilite = LAnnee;
    c.Abimer(d);
    uint32_t n = 0;
    // The table must accept the damaged record, since the verifier is what is tested here. A
    // refusal at creation stops the test at this line instead of showing up later as a missing
    // message.
    ASSERT_NO_THROW(n = Refs.Creer(B()->XiDisponibilite(), d));
    const UString r = Passe(u"TVerificateurDisponibilite");
    EXPECT_TRUE(Contient(r, c.Message + U(Nu(n)))) << VersUtf8(r);
    EXPECT_EQ(B()->XiDisponibilite()->ArticleExiste(n), c.Gardee);
    if (c.Gardee) {
      // The raw value is compared, so a leftover bit 53 would be seen. The repair must give back
      // exactly the year's weeks, neither more nor fewer.
      EXPECT_EQ(B()->XiDisponibilite()->Article(n).DomaineDisponibilite.ValeurBrute(),
                LAnnee.Valeur());
      // The repaired record is removed by hand so that the next case starts with its own
      // availability alone, as it does after a case that ends in deletion.
      B()->XiDisponibilite()->DoSupprimer(n);
    }
  }
}

// --- Subjects, rooms, constraints, grid.

TEST_F(VerificateursEDT, MatiereAvecEspacesPrendLePremierSuffixeLibre) {
  struct TCas {
    const char16_t* Nom;
    int Pris;  // "_1" to "_<Pris>" taken besides the trimmed pair
    const char* Attendu;
  };
  // With "SVT", "SVT_1" and "SVT_2" taken, the first free suffix is 3. The case with 99 taken
  // shows that the search for subjects goes past two digits and has no stop at 98, unlike the one
  // for rooms.
  for (const TCas& c : {TCas{u"Maths", 0, "Maths_1/Maths_1"}, TCas{u"SVT", 2, "SVT_3/SVT_3"},
                        TCas{u"EPS", 99, "EPS_100/EPS_100"}}) {
    SCOPED_TRACE(c.Attendu);
    Journal.Appels.clear();
    Matiere(c.Nom, c.Nom);
    for (int i = 1; i <= c.Pris; ++i) {
      const UString s = c.Nom + U("_" + std::to_string(i));
      Matiere(s, s);
    }
    // The space is at the end of the code and at the start of the label, so both ends must be
    // trimmed before the pair is found to exist already.
    const uint32_t n = Matiere(c.Nom + UString(u" "), u" " + UString(c.Nom));
    const UString r = Passe(u"TVerificateurMatiere");
    EXPECT_TRUE(Contient(r, u"La matiere numéro " + U(Nu(n)) + u" existe déjà sans espace"))
        << VersUtf8(r);
    EXPECT_EQ(Journal.De("Matiere."),
              std::vector<std::string>{"Matiere.ModifierCodeEtLibelle " + Nu(n) + " " + c.Attendu});
  }
}

// No other subject holds the trimmed pair, so the verifier must keep the trimmed texts as they
// are. A suffix here would rename a subject without need.
TEST_F(VerificateursEDT, MatiereRogneeLibreSansSuffixe) {
  const uint32_t n = Matiere(u" HG", u"Histoire ");
  const UString r = Passe(u"TVerificateurMatiere");
  EXPECT_TRUE(
      Contient(r, u"Le code ou libellé de la matière " + U(Nu(n)) + u" contient des espaces"))
      << VersUtf8(r);
  EXPECT_EQ(B()->XiMatiere()->Article(n).Code, u"HG");
  EXPECT_EQ(B()->XiMatiere()->Article(n).Libelle, u"Histoire");
}

// "R" and "R_1" to "R_98" are all taken, so the trimmed name of the last room has no free suffix
// within the search. The search ends at 98 and asks for "R_98" although it is taken.
TEST_F(VerificateursEDT, SalleRenommeeSArreteA98PuisSupprimee) {
  Salle(u"R");
  for (int i = 1; i <= 98; ++i) Salle((u"R_" + U(std::to_string(i))).c_str());
  const uint32_t n = Salle(u"R ");
  // A service that answers but never renames: the next attempt deletes.
  Journal.Echecs.insert("Salle.Sourde");
  const UString r = Passe(u"TVerificateurSalle");
  // The whole sequence is compared: one renaming, then one deletion with the forcing byte 127. A
  // second renaming or a deletion without a first try would both fail.
  EXPECT_EQ(Journal.De("Salle."), (std::vector<std::string>{"Salle.ModifierNom " + Nu(n) + " R_98",
                                                            "Salle.Supprimer " + Nu(n) + " 127"}));
  EXPECT_TRUE(Contient(r, u"Suppression de la Salle numéro " + U(Nu(n)))) << VersUtf8(r);
  EXPECT_FALSE(B()->XiSalle()->ArticleExiste(n));
}

// The trimmed name is free, so the room is renamed without a suffix and must survive. The empty
// list for deletions shows that the fallback was not used.
TEST_F(VerificateursEDT, SalleDontLeNomRogneEstLibre) {
  const uint32_t n = Salle(u" Labo");
  const UString r = Passe(u"TVerificateurSalle");
  EXPECT_TRUE(Contient(r, u"Le nom de la salle numéro " + U(Nu(n)) + u" contient des espaces"));
  EXPECT_EQ(B()->XiSalle()->GetNom(n), u"Labo");
  EXPECT_EQ(Journal.De("Salle.Supprimer"), std::vector<std::string>{});
}

TEST_F(VerificateursEDT, ContraintesMatiereClasse) {
  struct TCas {
    const char* Nom;
    TypeIncompatibiliteMatiereClasse Genre;
    uint32_t MaxHeures;
    TypeGenreSuccessionImposee Succession;
    std::vector<std::string> Appels;  // "%d" stands for the constraint
  };
  // Hours are accepted with MaxHJournee and are reset to 0 with MemeJournee. An imposed succession
  // is reset in both kinds tried here. In the last case both repairs must happen in one pass, the
  // hours first.
  const TCas LCas[] = {
      {"MaxHJournee 3: juste", MaxHJournee, 3, gsiAucune, {}},
      {"MemeJournee 3: remis à 0",
       MemeJournee,
       3,
       gsiAucune,
       {"Contrainte.ModifierMaxHeures %d 0"}},
      {"succession sur MaxHJournee",
       MaxHJournee,
       0,
       gsiJplus1,
       {"Contrainte.ModifierGenreSuccessionImposee %d 0"}},
      {"les deux",
       MemeJournee,
       2,
       gsiDemiJournee,
       {"Contrainte.ModifierMaxHeures %d 0", "Contrainte.ModifierGenreSuccessionImposee %d 0"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Journal.Appels.clear();
    TypeContrainteMatiereClasse k;
    k.NumeroClasse = 1;
    k.NumeroMatiere1 = 7;
    k.NumeroMatiere2 = 7;
    k.Incompatibilite = c.Genre;
    k.MaxHeures = c.MaxHeures;
    k.GenreSuccessionImposee = c.Succession;
    const uint32_t n = Refs.Creer(B()->XiContrainteMatiereClasse(), k);
    Passe(u"TVerificateurContrainteMatiereClasse");
    std::vector<std::string> LAttendus;
    // The entry is taken by value because replace changes it while the table of cases is const.
    // Each expected call must contain "%d": without it find returns npos and replace throws.
    for (std::string a : c.Appels) LAttendus.push_back(a.replace(a.find("%d"), 2, Nu(n)));
    EXPECT_EQ(Journal.De("Contrainte."), LAttendus);
    // The constraint is removed, since after its repair it would remain in the table for the next
    // case.
    B()->XiContrainteMatiereClasse()->DoSupprimer(n);
  }
}

TEST_F(VerificateursEDT, ContrainteRefuseeFinitAuPlafondDuCadre) {
  TypeContrainteMatiereClasse k;
  k.NumeroClasse = 1;
  k.NumeroMatiere1 = k.NumeroMatiere2 = 7;
  k.Incompatibilite = MemeJournee;
  k.MaxHeures = 3;
  const uint32_t n = Refs.Creer(B()->XiContrainteMatiereClasse(), k);
  // The refusal concerns the exact call for this constraint with 0 hours. The double raises before
  // writing, so the record keeps its 3 hours, and the verifier must report the exception and leave
  // the constraint in place rather than delete it.
  Journal.Echecs.insert("Contrainte.ModifierMaxHeures " + Nu(n) + " 0");
  const UString r = Passe(u"TVerificateurContrainteMatiereClasse");
  EXPECT_TRUE(Contient(r, u"EXCEPTION SUR CORRECTION VÉRIFICATEUR : refusé par le double"))
      << VersUtf8(r);
  EXPECT_TRUE(B()->XiContrainteMatiereClasse()->ArticleExiste(n));
}

// The limit is included: a break may sit at the end of the last place of the day. With 10 places
// per day, place 10 is kept and place 11 is deleted.
TEST_F(VerificateursEDT, RecreationEnFinDeJourGardeeAuDelaSupprimee) {
  const uint32_t LPlaces = B()->ParametresGrille()->GetPlacesParJour();
  TypeRecreation a, b;
  a.Libelle = u"Fin";
  a.Place = LPlaces;
  b.Libelle = u"Dehors";
  b.Place = LPlaces + 1;
  const uint32_t na = Refs.Creer(B()->XiRecreation(), a);
  const uint32_t nb = Refs.Creer(B()->XiRecreation(), b);
  const UString r = Passe(u"TVerificateurRecreation");
  EXPECT_TRUE(Contient(r, u"Récréation hors des limites de la grille : Dehors")) << VersUtf8(r);
  EXPECT_TRUE(B()->XiRecreation()->ArticleExiste(na));
  EXPECT_FALSE(B()->XiRecreation()->ArticleExiste(nb));
}

// --- Violations.

TEST_F(VerificateursEDT, ViolationCasseeCoupeLaGestionDesViolations) {
  // Two violations are made and one of them is given a relation to a course. The one without a
  // relation is enough to have the whole management of violations switched off, so the sound
  // violation and its relation disappear too.
  const uint32_t s = Salle(u"S");
  TypeViolation v;
  v.FIdentite.FGenreRessource = TypeGenreRessource::Salle;
  v.FIdentite.FNumeroRessource = s;
  v.FIdentite.FDiagnostic = DiagOccupe;
  v.FIdentite.FNumeroContrainteMatiere = 0;
  v.FDomaineViole.AjouterSemaine(2);
  const uint32_t LBonne = Refs.Creer(B()->XiViolation(), v);
  // The second violation differs from the first by its first day alone, which gives it an identity
  // of its own.
  v.FIdentite.FPremierJour = 1;
  const uint32_t LSansRelation = Refs.Creer(B()->XiViolation(), v);
  TypeRelationViolationCours r;
  TypeCours LCours = Base.CoursValide();
  r.FNumeroCours = r.FNumeroCoursPere = Refs.Creer(B()->XiCours(), LCours);
  r.FNumeroViolation = LBonne;
  Refs.Creer(B()->XiRelationViolationCours(), r);
  const UString LTexte = Passe(u"TVerificateurViolation");
  // The text is compared whole: verifier, table, record number and message, with the closing sign.
  // It must name the violation without a relation and not mention the sound one.
  EXPECT_EQ(LTexte, u"TVerificateurExisteRelationsDeViolation>TXiViolation>" +
                        U(Nu(LSansRelation)) + u"> Violation sans relations¤")
      << VersUtf8(LTexte);
  EXPECT_EQ(Journal.De("Cours."), std::vector<std::string>{"Cours.ActiverViolations 1"});
  EXPECT_EQ(B()->XiViolation()->NbArticles(), 0);
  EXPECT_EQ(B()->XiRelationViolationCours()->NbArticles(), 0);
}

TEST_F(VerificateursEDT, ViolationsRefuseesRestent) {
  TypeViolation v;
  v.FIdentite.FGenreRessource = TypeGenreRessource::Salle;
  v.FIdentite.FNumeroRessource = Salle(u"S");
  v.FIdentite.FDiagnostic = DiagOccupe;
  v.FIdentite.FNumeroContrainteMatiere = 0;
  const uint32_t n = Refs.Creer(B()->XiViolation(), v);
  // The option value is part of the text, so the failure hits exactly the call the verifier makes.
  // The double raises before emptying the tables, which is why the violation must still exist
  // after the pass.
  Journal.Echecs.insert("Cours.ActiverViolations 1");
  const UString LTexte = Passe(u"TVerificateurViolation");
  EXPECT_TRUE(Contient(LTexte, u"EXCEPTION SUR CORRECTION VÉRIFICATEUR : refusé par le double"))
      << VersUtf8(LTexte);
  EXPECT_TRUE(B()->XiViolation()->ArticleExiste(n));
}

// --- Holidays, alternations, calendars.

TEST_F(VerificateursEDT, JourFerieDansLes365JoursDeLAnnee) {
  // The fractional part is the time of day; dropping it puts the offsets below on whole days
  // counted from the year's first.
  const double p = std::floor(B()->ParametresAnnee()->GetPremiereDate().Valeur);
  struct TCas {
    int Decalage;
    bool Garde;
  };
  // The accepted range runs from the first day to the first day plus 364, both included. Offsets 0
  // and 364 are its ends and must be kept; 365 and -1 are the nearest days outside and must be
  // deleted.
  for (const TCas& c : {TCas{0, true}, TCas{364, true}, TCas{365, false}, TCas{-1, false}}) {
    SCOPED_TRACE(c.Decalage);
    TypeJourFerie f;
    f.DateDebut = f.DateFin = TDateTime(p + c.Decalage);
    f.Libelle = u"F";
    const uint32_t n = Refs.Creer(B()->XiJourFerie(), f);
    const UString r = Passe(u"TVerificateurJourFerie");
    EXPECT_EQ(B()->XiJourFerie()->ArticleExiste(n), c.Garde) << VersUtf8(r);
    if (!c.Garde) {
      EXPECT_TRUE(Contient(r, u"DateDebut incorrect pour le JourFerie numéro " + U(Nu(n))));
    }
    B()->XiJourFerie()->DoSupprimer(n);
  }
}

class VerificateursEDTFerie : public VerificateursEDT {
 protected:
  // A holiday on the day of the first place of week 2, a course placed
  // there and a manual cancellation of it in that week.
  void SetUp() override {
    // The floor brings the date back to the start of its day, so the holiday covers the first
    // place whatever hour the grid begins at.
    const double d = std::floor(B()->RequetesPlaces()->DateDePlaceEtSemaine(0, 2).Valeur);
    TypeJourFerie f;
    f.DateDebut = TDateTime(d);
    // 0.99 of a day is 23:45:36, so the holiday ends late on the same day and does not spill onto
    // the next.
    f.DateFin = TDateTime(d + 0.99);
    f.Libelle = u"Ferie";
    Ferie = Refs.Creer(B()->XiJourFerie(), f);
    TypeCours c = Base.CoursValide();
    c.Place = 0;
    c.DomaineCours.AjouterSemaine(2);
    TypeAnnulationCours a;
    a.NumeroCours = Refs.Creer(B()->XiCours(), c);
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation.AjouterSemaine(2);
    Annulation = Refs.Creer(B()->XiAnnulationCours(), a);
    // Week 5 is locked and the holiday lies in week 2. The lock therefore has nothing to do with
    // the repair itself, and a test can see whether it is lifted and put back unchanged.
    TypeDomaine v;
    v.AjouterSemaine(5);
    B()->ParametresConfiguration()->SetDomaineVerrouSemaines(v);
  }
  uint32_t Ferie = 0, Annulation = 0;
};

// When the cancellations under the holiday can be removed, the holiday itself must stay. The two
// entries of the journal give the order: all weeks are unlocked for the repair, then the former
// lock is put back.
TEST_F(VerificateursEDTFerie, AnnulationsSousLeFerieRetirees) {
  const UString r = Passe(u"TVerificateurJourFerie");
  EXPECT_TRUE(Contient(r, u"Amenagements à la semaine sous le jour férié numéro " + U(Nu(Ferie))))
      << VersUtf8(r);
  EXPECT_FALSE(B()->XiAnnulationCours()->ArticleExiste(Annulation));
  EXPECT_TRUE(B()->XiJourFerie()->ArticleExiste(Ferie));
  EXPECT_EQ(Journal.De("Configuration."),
            (std::vector<std::string>{"Configuration.Verrou []", "Configuration.Verrou [5]"}));
}

// Here the service answers but leaves the cancellations, so the repair has no effect. The verifier
// must then fall back on deleting the holiday, through one interval handed to the holiday service,
// and the lock must again end as it began.
TEST_F(VerificateursEDTFerie, AnnulationsQuiRestentFerieSupprime) {
  Journal.Echecs.insert("Substitut.Sourd");
  const UString r = Passe(u"TVerificateurJourFerie");
  EXPECT_TRUE(Contient(r, u"Suppression du JourFerie numéro " + U(Nu(Ferie)))) << VersUtf8(r);
  EXPECT_FALSE(B()->XiJourFerie()->ArticleExiste(Ferie));
  EXPECT_EQ(Journal.De("Ferie."), std::vector<std::string>{"Ferie.Modifier 1"});
  EXPECT_EQ(B()->ParametresConfiguration()->GetDomaineVerrouSemaines().ToString(), u"[5]");
}

// The service raises after the weeks have been unlocked. The lock must be restored on that path as
// well, otherwise a failed repair would leave the user's locked weeks open. The double raises
// before deleting, so the cancellation is still there.
TEST_F(VerificateursEDTFerie, SemainesVerrouilleesRemisesQuandLaReparationEchoue) {
  Journal.Echecs.insert("Substitut.SupprimerAnnulations");
  IPtr<IErreur> LRapport;
  // The rule is taken from the registry by class and rule name and run alone, so the report holds
  // nothing from the verifier's other rules and the fallback deletion plays no part.
  TRegistreReglesVerification::Trouver(u"TVerificateurJourFerie", u"VerifierAnnulationsSousFerie")(
      B(), LRapport);
  const UString r = TexteCompletErreur(LRapport);
  EXPECT_TRUE(Contient(r, u"EXCEPTION SUR CORRECTION VÉRIFICATEUR : refusé par le double"))
      << VersUtf8(r);
  EXPECT_EQ(B()->ParametresConfiguration()->GetDomaineVerrouSemaines().ToString(), u"[5]");
  EXPECT_TRUE(B()->XiAnnulationCours()->ArticleExiste(Annulation));
}

TEST_F(VerificateursEDT, AlternanceQLieeALAnneeCompletePasseEnQuinzaines) {
  TXiPeriodeCalendrier* LPeriodes = B()->XiPeriodeCalendrier();
  // The check depends on the period standing for the whole year. A number of 0 means the base has
  // none yet, so one is created and declared as such; an existing one is used as it is.
  if (LPeriodes->NumeroAnneeComplete() == 0) {
    TypePeriodeCalendrier p;
    LPeriodes->ValeursParDefaut(p);
    p.Libelle = u"Annee";
    LPeriodes->SetNumeroAnneeComplete(Refs.Creer(LPeriodes, p));
  }
  TypeAlternance a;
  B()->XiAlternance()->ValeursParDefaut(a);
  a.OrigineCreation = OCA_Pre_Q;
  a.Code = u"Q";
  a.ChoixFrequence = CChoixFrequenceH;
  const uint32_t q = Refs.Creer(B()->XiAlternance(), a);
  TypeRelationAlternancePeriodeCalendrierCalendrier r;
  r.NumeroAlternance = q;
  r.NumeroPeriodeCalendrier = LPeriodes->NumeroAnneeComplete();
  Refs.Creer(B()->XiRelationAlternancePeriodeCalendrierCalendrier(), r);
  // The alternation is read again from the table after the relation was created, so the write
  // below starts from the stored record and not from the local copy made earlier. Its domain then
  // equals that of the whole-year period.
  a = B()->XiAlternance()->Article(q);
  a.DomaineAlternance = LPeriodes->Article(LPeriodes->NumeroAnneeComplete()).DomainePeriode;
  B()->XiAlternance()->Modifier(q, a);
  const UString t = Passe(u"TVerificateurAlternance");
  EXPECT_TRUE(Contient(t, u"choixfrequence : [H] - choix calculé : [Qz1,Qz2]")) << VersUtf8(t);
  // The report gives the stored choice and the computed one; this line checks that the computed
  // one was also written to the record.
  EXPECT_TRUE(B()->XiAlternance()->Article(q).ChoixFrequence == CChoixFrequenceQZ);
}

TEST_F(VerificateursEDT, RelationSansAlternanceParDefautCompleteeOuSupprimee) {
  TypeAlternance v;
  B()->XiAlternance()->ValeursParDefaut(v);
  v.OrigineCreation = OCA_Vide;
  v.Code = u"";
  uint32_t LVide = 0;
  ASSERT_NO_THROW(LVide = Refs.Creer(B()->XiAlternance(), v));
  // Declares the record as the standard alternation of this origin. The verifier needs one to
  // complete a relation, and no relation in this base uses it yet.
  B()->XiAlternance()->SetNumeroStd(OCA_Vide, LVide);
  for (const bool LSourd : {false, true}) {
    SCOPED_TRACE(LSourd ? "service sourd" : "service");
    Journal.Appels.clear();
    if (LSourd) Journal.Echecs.insert("RAPCC.Sourd");
    TypeAlternance a;
    B()->XiAlternance()->ValeursParDefaut(a);
    a.Code = LSourd ? u"A2" : u"A1";
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    ASSERT_NO_THROW(r.NumeroAlternance = Refs.Creer(B()->XiAlternance(), a));
    // The first without calendar, the second with one: neither is tied by
    // the default alternation.
    if (LSourd) {
      TypeCalendrier k;
      B()->XiCalendrier()->ValeursParDefaut(k);
      k.Libelle = u"K";
      ASSERT_NO_THROW(r.NumeroCalendrier = Refs.Creer(B()->XiCalendrier(), k));
    }
    uint32_t n = 0;
    ASSERT_NO_THROW(n = Refs.Creer(B()->XiRelationAlternancePeriodeCalendrierCalendrier(), r));
    r = B()->XiRelationAlternancePeriodeCalendrierCalendrier()->Article(n);
    const UString t = Passe(u"TVerificateurRelationAlternancePeriodeCalendrierCalendrier");
    EXPECT_TRUE(Contient(
        t, u"Correction standard pour le RelationAlternancePeriodeCalendrier numéro " + U(Nu(n))))
        << VersUtf8(t);
    // With a working service the relation is completed and must survive. With the deaf one nothing
    // gets created, so the faulty relation is deleted as a last resort.
    EXPECT_EQ(B()->XiRelationAlternancePeriodeCalendrierCalendrier()->ArticleExiste(n), !LSourd);
    EXPECT_EQ(
        Journal.De("RAPCC.Supprimer"),
        LSourd ? std::vector<std::string>{"RAPCC.Supprimer " + Nu(n)} : std::vector<std::string>{});
  }
}

// --- Classes, parts, partitions, groups.

TEST_F(VerificateursEDT, ClasseAvecEspacesRenommeeSuffixesCumules) {
  struct TCas {
    std::vector<const char16_t*> Prises;
    const char* Attendu;
  };
  // The suffixes pile up on the last name tried: with "6A" and "6A_1" taken, the next try is
  // "6A_1_2" and not "6A_2". Groups, tested further down, go back to the root name instead.
  const TCas LCas[] = {{{}, "6A"}, {{u"6A"}, "6A_1"}, {{u"6A", u"6A_1"}, "6A_1_2"}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Attendu);
    // Each case has its own base, because "6A" must be free in the first and taken in the others.
    // The fixture's Passe works on the fixture's base, so the services and the verifier are set up
    // here by hand.
    TBaseScoEssai LBase;
    TReferencesRequisesEssai LRefs;
    TListeProxiesServicesInvocables LProxies;
    TJournal LJournal;
    TSetupBaseXi::SetListeProxies(&*LBase, &LProxies);
    essai_structure::InscrireDouble<IServiceClasse, TClassesEssai>(&LProxies, &*LBase, &LJournal);
    auto Classe = [&](const UString& ANom) {
      TypeClasse k;
      LBase->XiClasse()->ValeursParDefaut(k);
      k.Nom = ANom;
      return LRefs.Creer(LBase->XiClasse(), k);
    };
    for (const char16_t* p : c.Prises) Classe(p);
    const uint32_t n = Classe(u"6A ");
    const TDeclarationVerificateur* d = VerificateurDeclare(u"TVerificateurClasse");
    auto v = Nouveau<TVerificateurTableSco>(&*LBase, LBase->XiClasse(), *d);
    v->VerifierSpecifiques(
        CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle),
        nullptr);
    EXPECT_EQ(LJournal.De("Classe."),
              std::vector<std::string>{"Classe.ModifierNom " + Nu(n) + " " + c.Attendu});
    // Same order as in the fixture's destructor: detach the list from the base, then empty it,
    // while the local base and journal still exist.
    TSetupBaseXi::SetListeProxies(&*LBase, nullptr);
    LProxies.Vider();
  }
}

// One link goes from the first part to the second and none comes back. The verifier must first ask
// for the missing one; if the service makes nothing, the lone link is deleted, so in both rounds
// no one-way link remains.
TEST_F(VerificateursEDT, LienDePartiesSansReciproque) {
  for (const bool LSourd : {false, true}) {
    SCOPED_TRACE(LSourd ? "service sourd" : "service");
    Journal.Appels.clear();
    if (LSourd) Journal.Echecs.insert("Lien.Sourd");
    TypeClasse k;
    B()->XiClasse()->ValeursParDefaut(k);
    k.Nom = LSourd ? u"C2" : u"C1";
    TypePartieDeClasse p;
    B()->XiPartieDeClasse()->ValeursParDefaut(p);
    p.NumeroClasse = Refs.Creer(B()->XiClasse(), k);
    p.Nom = LSourd ? u"P3" : u"P1";
    const uint32_t p1 = Refs.Creer(B()->XiPartieDeClasse(), p);
    p.Nom = LSourd ? u"P4" : u"P2";
    const uint32_t p2 = Refs.Creer(B()->XiPartieDeClasse(), p);
    TypeRelationPartiesDeClasse r;
    r.NumeroPartie1 = p1;
    r.NumeroPartie2 = p2;
    r.Obligatoire = true;
    const uint32_t n = Refs.Creer(B()->XiRelationPartiesDeClasse(), r);
    const UString t = Passe(u"TVerificateurRelationPartiesDeClasse");
    EXPECT_TRUE(
        Contient(t, u"Erreur de réciprocité pour la RelationPartiesDeClasse numéro " + U(Nu(n))))
        << VersUtf8(t);
    // The parts are swapped compared with the existing link: for a link 1 to 2 the journal must
    // read "Lien.Creer 2 1". The deletion concerns the original link n.
    std::vector<std::string> LAttendus{"Lien.Creer " + Nu(p2) + " " + Nu(p1)};
    if (LSourd) LAttendus.push_back("Lien.Supprimer " + Nu(n));
    EXPECT_EQ(Journal.De("Lien."), LAttendus);
    EXPECT_EQ(B()->XiRelationPartiesDeClasse()->ArticleExiste(n), !LSourd);
    if (!LSourd) {
      // A result of 0 means no such link, hence the assertion before the record is read. The new
      // link must carry the same Obligatoire as its model, or the two directions would disagree.
      const uint32_t m = B()->XiRelationPartiesDeClasse()->ChercherRelationParties(p2, p1);
      ASSERT_NE(m, 0u);
      EXPECT_TRUE(B()->XiRelationPartiesDeClasse()->Article(m).Obligatoire);
    }
  }
}

// Neither part is given a pupil. What separates them is GenerationAutomatique: the generated one
// must be deleted, while the one with GAPAucun must be kept even though it is empty.
TEST_F(VerificateursEDT, PartieGenereePourMvSansEleveSupprimee) {
  TypeClasse k;
  B()->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"C";
  TypePartieDeClasse p;
  B()->XiPartieDeClasse()->ValeursParDefaut(p);
  p.NumeroClasse = Refs.Creer(B()->XiClasse(), k);
  p.Nom = u"Mv";
  p.GenerationAutomatique = GAPMalveroNonGAEV;
  const uint32_t n = Refs.Creer(B()->XiPartieDeClasse(), p);
  p.Nom = u"Manuelle";
  p.GenerationAutomatique = GAPAucun;
  const uint32_t m = Refs.Creer(B()->XiPartieDeClasse(), p);
  IPtr<IErreur> LRapport;
  // Run through the registry, this rule works alone, so the deletion noted below cannot come from
  // another check on parts.
  TRegistreReglesVerification::Trouver(u"TVerificateurPartieDeClasse",
                                       u"VerifierPartiesGenereesPourMv")(B(), LRapport);
  const UString t = TexteCompletErreur(LRapport);
  EXPECT_TRUE(Contient(t, u"Partie générée pour Mv sans élève : Mv")) << VersUtf8(t);
  EXPECT_EQ(Journal.De("Partie."), std::vector<std::string>{"Partie.Supprimer " + Nu(n) + " 127"});
  EXPECT_TRUE(B()->XiPartieDeClasse()->ArticleExiste(m));
}

TEST_F(VerificateursEDT, DeuxPartitionsSconetDansUneClasse) {
  auto Classe = [&](const char16_t* ANom) {
    TypeClasse k;
    B()->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    return Refs.Creer(B()->XiClasse(), k);
  };
  const uint32_t a = Classe(u"A"), b = Classe(u"B");
  int i = 0;
  // Class A receives two partitions of the same generated kind and class B one. The report must
  // name A and leave B out, since a single one is allowed.
  for (uint32_t c : {a, a, b}) {
    TypePartition p;
    B()->XiPartition()->ValeursParDefaut(p);
    p.NumeroClasse = c;
    p.GenerationAutomatique = GAPSconet;
    p.Nom = U("S" + std::to_string(++i));
    Refs.Creer(B()->XiPartition(), p);
  }
  // The pass is check-only and the text is compared whole, so any further message about these
  // partitions or classes would fail the test.
  EXPECT_EQ(Passe(u"TVerificateurPartition", false),
            u"Plusieurs partitions Sconet pour les classes : A");
}

// A room is not an accepted kind of component for a group. Both the group and the room exist, so
// the fault can lie in the kind alone and not in a missing record; the relation is what gets
// deleted.
TEST_F(VerificateursEDT, ComposanteDAutreGenreSupprimee) {
  TypeGroupe g;
  B()->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = g.NomMALVERO = u"G";
  TypeRelationGroupeComposante r;
  r.NumeroGroupe = Refs.Creer(B()->XiGroupe(), g);
  r.GenreComposante = TypeGenreRessource::Salle;
  r.NumeroComposante = Salle(u"S");
  const uint32_t n = Refs.Creer(B()->XiRelationGroupeComposante(), r);
  const UString t = Passe(u"TVerificateurRelationGroupeComposante");
  EXPECT_TRUE(Contient(
      t, u"GenreComposante incorrecte pour le RelationGroupeComposante numéro " + U(Nu(n))))
      << VersUtf8(t);
  EXPECT_FALSE(B()->XiRelationGroupeComposante()->ArticleExiste(n));
}

// The root "4B" and "4B_1" are taken, so the trimmed name becomes "4B_2": the suffix is counted
// from the root each time and does not pile up as it does for classes. The three NomMALVERO differ
// so that they cause no clash of their own.
TEST_F(VerificateursEDT, NomKIVAvecEspaceSuffixeSansCumul) {
  auto Groupe = [&](const char16_t* ANom, const char16_t* AMalvero) {
    TypeGroupe g;
    B()->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = ANom;
    g.NomMALVERO = AMalvero;
    return Refs.Creer(B()->XiGroupe(), g);
  };
  Groupe(u"4B", u"M1");
  Groupe(u"4B_1", u"M2");
  const uint32_t n = Groupe(u" 4B", u"M3");
  Passe(u"TVerificateurGroupe");
  EXPECT_EQ(Journal.De("Groupe."),
            std::vector<std::string>{"Groupe.ModifierNomKIV " + Nu(n) + " 4B_2"});
}

// A table check whose correction raises (no time-label service here) is
// reported, not raised out of the pass.
TEST_F(VerificateursEDT, CorrectionDeTableQuiEchoueSignalee) {
  UString t;
  ASSERT_NO_THROW(t = Passe(u"TVerificateurLibelleHoraire"));
  // The match ends at the colon because what follows is the text of the exception itself, which
  // this test leaves open.
  EXPECT_TRUE(Contient(t,
                       u"Nombre articles libelles horaires incohérent avec le nombre de places "
                       u"par jour\r\nEXCEPTION SUR CORRECTION VÉRIFICATEUR : "))
      << VersUtf8(t);
}

// --- The single-rule runs the version patchers and the converter call.

TEST(ReglesVerificationEDT, InscritesSousLeurClasseEtLeurRegle) {
  // The rules are found by strings, so the compiler cannot notice a renamed class or rule. This
  // table does: each pair must lead to something that can be run. No base is needed, as nothing is
  // executed.
  const std::pair<const char16_t*, const char16_t*> LRegles[] = {
      {u"TVerificateurAbsenceRessource", u"VerifierSuperpositionsAbsencesRessource"},
      {u"TVerificateurMatiere", u"VerifierDoublonsCorrespondanceMatieres"},
      {u"TVerificateurSaisiePrecision", u"VerifierSaisiesSansProfPrimaire"},
      {u"TVerificateurContrainteMatiereClasse", u"VerifierMaxHeuresNullEtGenreSuccessionAucune"},
      {u"TVerificateurJourFerie", u"VerifierAnnulationsSousFerie"},
      {u"TVerificateurJourFerie", u"VerifierJoursFeriesDansAnneeScolaire"},
      {u"TVerificateurCalendrier", u"VerifierRelationsOKAvecAnneeComplete"},
      {u"TVerificateurDemiJourneeFermeeDEP", u"VerifierDemiJourneeFermeeHorsAnneeScolaire"},
      {u"TVerificateurClasse", u"VerifierRelationPeriodeNotationClasse"},
      {u"TVerificateurGroupe", u"VerifierGenreNotationCalculee"},
  };
  for (const auto& [c, r] : LRegles)
    EXPECT_TRUE(TRegistreReglesVerification::Trouver(c, r)) << VersUtf8(c) << "." << VersUtf8(r);
}

// A check-only pass (byte 12) over a base with faults of many of these
// rules calls no service and changes no record.
TEST_F(VerificateursEDT, PasseSansCorrectionNeChangeRien) {
  // This room serves several faults at once: its name ends with a space, its three absences count
  // as overlapping, two availabilities on it are identical and it is a component of a group.
  const uint32_t s = Salle(u"B12 ");
  Absence(s, PlaceApresAnnee(-1), PlaceApresAnnee(3));
  Absence(s, 10, 20);
  Absence(s, 15, 25);
  TypeDisponibilite d;
  d.GenreArticle = TypeGenreArticleDispo::GA_Salle;
  d.NumeroArticle = s;
  d.PlaceFin = 2;
  d.DomaineDisponibilite = B()->ParametresAnnee()->GetDomaineFrequence(0);
  Refs.Creer(B()->XiDisponibilite(), d);
  Refs.Creer(B()->XiDisponibilite(), d);
  Matiere(u"M", u"M");
  // Once trimmed, this code and label are the pair of the subject created just before, which leads
  // to the message about an existing subject.
  const uint32_t m = Matiere(u"M ", u"M");
  TypeContrainteMatiereClasse k;
  k.Incompatibilite = MemeJournee;
  k.MaxHeures = 3;
  k.GenreSuccessionImposee = gsiJplus1;
  Refs.Creer(B()->XiContrainteMatiereClasse(), k);
  TypeRecreation r;
  r.Libelle = u"R";
  r.Place = B()->ParametresGrille()->GetPlacesParJour() + 1;
  Refs.Creer(B()->XiRecreation(), r);
  TypeJourFerie f;
  // The first day plus 365 is the first day outside the accepted range.
  f.DateDebut = f.DateFin = TDateTime(B()->ParametresAnnee()->GetPremiereDate().Valeur + 365);
  Refs.Creer(B()->XiJourFerie(), f);
  TypeClasse c;
  B()->XiClasse()->ValeursParDefaut(c);
  c.Nom = u"6A ";
  Refs.Creer(B()->XiClasse(), c);
  TypeGroupe g;
  B()->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = u" G";
  g.NomMALVERO = u"G ";
  TypeRelationGroupeComposante q;
  q.NumeroGroupe = Refs.Creer(B()->XiGroupe(), g);
  q.GenreComposante = TypeGenreRessource::Salle;
  q.NumeroComposante = s;
  Refs.Creer(B()->XiRelationGroupeComposante(), q);
  // Takes the record numbers of each table in the base, so the comparison sees records added or
  // deleted anywhere. It does not see a field changed inside a record, which is why two names are
  // checked separately at the end.
  const auto Etat = [&] {
    std::vector<std::vector<uint32_t>> e;
    for (TXiClientServeur_* t : B()->Tables()) e.push_back(t->GetNumerosArticles());
    return e;
  };
  const auto LAvant = Etat();
  IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(B(), false);
  IPtr<IErreur> LRapport;
  // The whole base is verified here, not one table, and the correcting bit is absent from the
  // options.
  v->Verifier(CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle), LRapport);
  const UString t = TexteCompletErreur(LRapport);
  // These fragments prove that the rules did run and find their faults. Without them, an unchanged
  // base and an empty journal could just mean that nothing was checked.
  for (const char16_t* LFaute :
       {u"est hors année scolaire", u"superposition ", u"Il existe des doublons",
        u"existe déjà sans espace", u"MaxHeures sur contrainte", u"Récréation hors des limites",
        u"DateDebut incorrect pour le JourFerie", u"Le nom de la classe numéro",
        u"Le NomKIV du groupe", u"GenreComposante incorrecte"})
    EXPECT_TRUE(Contient(t, LFaute)) << VersUtf8(LFaute);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
  EXPECT_EQ(Etat(), LAvant);
  // Code and name must still have their trailing space, as trimming them would be a correction.
  EXPECT_EQ(B()->XiMatiere()->Article(m).Code, u"M ");
  EXPECT_EQ(B()->XiSalle()->GetNom(s), u"B12 ");
}

// The patch list's rows of these verifiers find their run, and it runs on a
// clean base without a report.
TEST_F(VerificateursEDT, LignesDesPatcheursTrouventLeurRegle) {
  // Rows for other classes are skipped; those kept are run one after the other on the same base.
  const std::set<std::u16string_view> LClasses{u"TVerificateurAbsenceRessource",
                                               u"TVerificateurMatiere",
                                               u"TVerificateurSaisiePrecision",
                                               u"TVerificateurJourFerie",
                                               u"TVerificateurClasse",
                                               u"TVerificateurPartieDeClasse",
                                               u"TVerificateurGroupe"};
  // A rule named here would be expected not to be found. The set is empty, so each row kept must
  // lead to a run.
  const std::set<std::u16string_view> LNonConstruites;
  int LLignes = 0;
  for (const TypeReglesPatcheur& l : ReglesDesPatcheursNebrix()) {
    if (!LClasses.contains(l.Classe1)) continue;
    ++LLignes;
    SCOPED_TRACE(VersUtf8(l.Regle1));
    const TypeExecutionRegleVerification LExecution =
        TRegistreReglesVerification::Trouver(l.Classe1, l.Regle1);
    ASSERT_EQ(bool(LExecution), !LNonConstruites.contains(l.Regle1));
    if (!LExecution) continue;
    IPtr<IErreur> LRapport;
    LExecution(B(), LRapport);
    EXPECT_EQ(TexteCompletErreur(LRapport), u"");
  }
  // Without this count the test would pass with no row at all, for instance after a class was
  // renamed in the list. Adding or removing a row for one of these classes means changing the
  // number.
  EXPECT_EQ(LLignes, 8);
}

}  // namespace essai_verificateurs_edt
}  // namespace tessaron
