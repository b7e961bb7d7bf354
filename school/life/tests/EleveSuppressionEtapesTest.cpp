// A pupil's deletion walked with a recording double in the place of every
// owner it calls: the calls, their order and the flags passed equal a table
// typed from the deletion's steps; the pupil, its grant and digital-textbook
// rows are gone from their tables, its import login stays.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_EleveHistorique.h"
#include "school/interfaces/grading/ServiceSco_EvaluationLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/grading/ServiceSco_InfosLivretScolaireEleve.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveJeuCoefficient.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveService.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationExecutionQCMRepondant.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationMetaMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationTravailAFaireEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_Communication.h"
#include "school/interfaces/life/ServiceSco_ConvocationVieScolaire.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_DossierMedical.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEP.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetReponseQuest.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/life/ServiceSco_MemoEleve.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_SMSEnvoye.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/people/ServiceSco_StatsUtilisateurInternet.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/life/SuppressionEleve.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_ConvocationVieScolaire.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_DocJointEleve.h"
#include "school/model/life/TableSco_Dossier.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_RelationBourseEleve.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {
namespace test_etapes_suppression_eleve {

using essai_structure::TDouble;
using essai_structure::TJournal;
using essai_vie_scolaire::TVieScolaireEssai;

// Reduces the error policy to one word for the journal. Every array step in the expected table
// ends in "annuler", so a deletion that handed any other policy to an owner would be noted as
// "autre" and fail the final comparison.
std::string Option(const TypeOptionOperationTableau& o) {
  return o == OOT_AnnulerSiErreur ? "annuler" : "autre";
}
// Spells a flag as a French word, so that an entry with several arguments stays readable: the
// memberships call, for example, ends in "faux vrai" for its two flags, in the order of the
// parameters.
std::string Oui(bool b) {
  return b ? "vrai" : "faux";
}

// What every recording owner shares: its name in the journal and the table
// its articles are deleted from once noted.
class TProprietaire : public TDouble {
 public:
  TS_CLASSE(TProprietaire, TDouble)
  TProprietaire(TBaseXiSco* ABase, TJournal* AJournal, TXiClientServeur_* ATable, const char* ANom)
      : TDouble(ABase, AJournal), T(ATable), Nom(ANom) {}

 protected:
  // Every entry has the form owner, dot, call, as in "IServiceRetard.SupprimerTableau 1 annuler".
  // All the doubles write to the one journal, which is what makes the order between different
  // owners checkable, not just the order inside one of them.
  void Noter(const std::string& AAppel) { J->Noter(Nom + "." + AAppel); }
  // Deletes straight in the table, with no service in between, so removing the rows adds no
  // further entry to the journal. An empty array deletes nothing. The rows really have to go: the
  // steps that follow then read tables in the state an owner would have left.
  void Oter(std::span<const uint32_t> v) {
    for (uint32_t n : v) T->Supprimer(n);
  }
  // Borrowed from the base, not owned. It has to be the table whose article numbers the service
  // receives; with another table, the same numbers would designate unrelated rows. It is held by
  // its untyped base, which is enough to delete by number; TEnvoisEtapes casts it back to read the
  // rows.
  TXiClientServeur_* T;
  // The interface's name as it is typed in the expected table. The two spellings must agree letter
  // for letter, since the comparison is made on whole strings.
  std::string Nom;
};

// An owner handed the pupil's articles in one array.
template <class I, class P>
class TParTableau : public TProprietaire, public P {
 public:
  TS_CLASSE(TParTableau, TProprietaire)
  TS_INTERFACES(I)
  using TProprietaire::TProprietaire;
  // The entry is written before the rows are deleted, and a null result is returned: no success
  // count or list of failures can be read from this double, so it suits a step that relies on the
  // cancelling policy and not on the result's content.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> v,
                                   const TypeOptionOperationTableau& o) override {
    // Notes how many articles came and under which policy, not which ones. The test makes a single
    // row of the pupil in each of these tables, so "SupprimerTableau 1 annuler" also shows that
    // the step neither missed the row nor took one of the brother's as well.
    Noter("SupprimerTableau " + N(v.size()) + " " + Option(o));
    Oter(v);
    return nullptr;
  }
};

// An owner handed each article alone; Etiquette names what the step chose.
template <class I, class P>
class TUnParUn : public TProprietaire, public P {
 public:
  TS_CLASSE(TUnParUn, TProprietaire)
  TS_INTERFACES(I)
  TUnParUn(TBaseXiSco* ABase, TJournal* AJournal, TXiClientServeur_* ATable, const char* ANom,
           std::function<std::string(uint32_t)> AEtiquette = {})
      : TProprietaire(ABase, AJournal, ATable, ANom), Etiquette(std::move(AEtiquette)) {}
  // One entry is written per article, so a step that handed over two rows shows up as two lines,
  // in the order of the calls. That is how the web and mobile rows, and the four logins, are
  // checked one after the other.
  void Supprimer(uint32_t n) override {
    // The label must be worked out before the deletion on the next line, because the functions
    // given by the test read the article by its number. Without a label the entry is the bare
    // "Supprimer", with no trailing space.
    Noter("Supprimer" + (Etiquette ? " " + Etiquette(n) : std::string()));
    T->Supprimer(n);
  }
  // Empty by default, and tested before it is called, since calling an empty std::function throws.
  // The test gives one to two owners, the logins and the internet statistics, where several rows
  // of the same table go and their order matters.
  std::function<std::string(uint32_t)> Etiquette;
};

// An owner of competence rows, handed them with the unlocking flag.
template <class I, class P>
class TDeverrouillage : public TProprietaire, public P {
 public:
  TS_CLASSE(TDeverrouillage, TProprietaire)
  TS_INTERFACES(I)
  using TProprietaire::TProprietaire;
  // The unlocking flag is put first, before the count, giving "SupprimerTableau vrai 1 annuler".
  // This signature takes one more argument than the one of TParTableau, which is why these two
  // competence owners need a template of their own.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> v, bool ADeverrouiller,
                                   const TypeOptionOperationTableau& o) override {
    Noter("SupprimerTableau " + Oui(ADeverrouiller) + " " + N(v.size()) + " " + Option(o));
    Oter(v);
    return nullptr;
  }
};

// The pupils' own calls back: its photo and its delegate constraints.
class TElevesEtapes : public TProprietaire, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesEtapes, TProprietaire)
  TS_INTERFACES(IServiceEleve)
  using TProprietaire::TProprietaire;
  // Noted and nothing more: the pupil's row is left alone here. Its disappearance, checked at the
  // end of the test, therefore has to come from the deletion itself and not from this double.
  void SupprimerPhoto(uint32_t) override { Noter("SupprimerPhoto"); }
  // The date goes through std::to_string, which prints six decimals, so a date of 1 is expected as
  // "1.000000". The pupil's number is not part of the entry.
  void EnleverContraintesDelegue(uint32_t, bool ALaisser, TDateTime ADate) override {
    Noter("EnleverContraintesDelegue " + Oui(ALaisser) + " " + std::to_string(ADate));
  }
};

// Stands for the owner of the memberships. It records the call and leaves the membership rows
// untouched; the test gives the pupil none of its own, so nothing further down depends on their
// removal.
class TAppartenancesEtapes : public TProprietaire,
                             public TNonApplicable_IServiceGestionRessourcesDeleve {
 public:
  TS_CLASSE(TAppartenancesEtapes, TProprietaire)
  TS_INTERFACES(IServiceGestionRessourcesDeleve)
  using TProprietaire::TProprietaire;
  // The order of the words follows the parameters: start, end, delegate management, forcing. The
  // expected "0.000000 infinie faux vrai" thus reads as from date 0 to the open end, without
  // delegate management, forced.
  void EnleverLEleveDeSesClassesEntreLesDates(uint32_t, TDateTime ADebut, TDateTime AFin,
                                              bool AGestionDelegue, bool AForcer) override {
    // The open end is written as a word, so that the expected line does not depend on the number
    // behind DateInfinie. Any other end would be printed as a number and would not match.
    Noter("EnleverLEleveDeSesClassesEntreLesDates " + std::to_string(ADebut) + " " +
          (AFin == DateInfinie ? "infinie" : std::to_string(AFin)) + " " + Oui(AGestionDelegue) +
          " " + Oui(AForcer));
  }
};

// A person deleted whole: its links to pupils first.
class TResponsablesEtapes : public TProprietaire, public TNonApplicable_IServiceResponsable {
 public:
  TS_CLASSE(TResponsablesEtapes, TProprietaire)
  TS_INTERFACES(IServiceResponsable)
  using TProprietaire::TProprietaire;
  // The links are deleted directly in their table, not through the link service, so they leave no
  // entry of their own. A person linked to the pupil alone gives one
  // "IServiceResponsable.Supprimer" and no link line. They go before the person, so that no link
  // is left pointing to a row that is gone.
  void Supprimer(uint32_t n) override {
    Noter("Supprimer");
    for (uint32_t l : B->XiRelationEleveResponsable()->ListerParResponsable(n))
      B->XiRelationEleveResponsable()->Supprimer(l);
    T->Supprimer(n);
  }
};

// Body for the methods of interfaces that are implemented here without a non-applicable base. An
// unexpected call stops the deletion, and so the test, at once. The noreturn attribute lets the
// methods that return a result end on this call without a return statement.
[[noreturn]] void NonAttendu() {
  throw Exception(u"appel non attendu");
}

// Implements the grades' interface directly, so each of its methods needs a body here. Creating a
// grade or changing its value has no place in a deletion and raises.
class TNotesEtapes : public TProprietaire, public IServiceNoteDEleve {
 public:
  TS_CLASSE(TNotesEtapes, TProprietaire)
  TS_INTERFACES(IServiceNoteDEleve)
  using TProprietaire::TProprietaire;
  void Creer(uint16_t, uint16_t, uint32_t, uint32_t, bool, uint32_t&) override { NonAttendu(); }
  void ModifierValeur(uint32_t, uint16_t, uint16_t, bool) override { NonAttendu(); }
  // The flag asks for the homework's update along with the deletion and is expected as "vrai". The
  // double just notes it and removes the grade; no homework is updated here.
  void Supprimer(uint32_t n, bool AAvecMAJDevoir) override {
    Noter("Supprimer " + Oui(AAvecMAJDevoir));
    T->Supprimer(n);
  }
};

// Like the grades, implements its interface in full. Every method but the array deletion raises,
// which also pins the form of the call: publications handed over one at a time would fail on
// Supprimer rather than pass with a different count.
class TPublicationsEtapes : public TProprietaire, public IServicePublication {
 public:
  TS_CLASSE(TPublicationsEtapes, TProprietaire)
  TS_INTERFACES(IServicePublication)
  using TProprietaire::TProprietaire;
  void CreerSurModele(TypePublication&, uint32_t&) override { NonAttendu(); }
  void Creer(const TypeGenreRessourceEx&, uint32_t, const TypeGenrePublication&, TDateTime,
             const TypeDomaine&, uint32_t, uint32_t&) override {
    NonAttendu();
  }
  void ModifierDates(uint32_t, TDateTime, const TypeDomaine&) override { NonAttendu(); }
  IPtr<IResultat> ModifierDatesTableau(std::span<const uint32_t>, TDateTime, const TypeDomaine&,
                                       const TypeOptionOperationTableau&) override {
    NonAttendu();
  }
  void Supprimer(uint32_t) override { NonAttendu(); }
  // The sole method the deletion may use on publications. The count and the policy are noted
  // before the rows go, in the same wording as TParTableau, so both kinds of owner are typed alike
  // in the expected table.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> v,
                                   const TypeOptionOperationTableau& o) override {
    Noter("SupprimerTableau " + N(v.size()) + " " + Option(o));
    Oter(v);
    return nullptr;
  }
};

// A class apart because the observations have their own method name for the array form. The name
// is part of the entry, so a step that used another deletion method of this service would not
// match.
class TObservationsEtapes : public TProprietaire,
                            public TNonApplicable_IServiceObservationIndividuEleve {
 public:
  TS_CLASSE(TObservationsEtapes, TProprietaire)
  TS_INTERFACES(IServiceObservationIndividuEleve)
  using TProprietaire::TProprietaire;
  IPtr<IResultat> SupprimerTableauObsProfEleve(std::span<const uint32_t> v,
                                               const TypeOptionOperationTableau& o) override {
    Noter("SupprimerTableauObsProfEleve " + N(v.size()) + " " + Option(o));
    Oter(v);
    return nullptr;
  }
};

// Covers both ways a pupil can appear in an infirmary visit. The visits where it is the patient
// are deleted in one array; those where it went along with somebody else belong to another pupil
// and stay, with the accompanying pupil replaced.
class TInfirmerieEtapes : public TProprietaire, public TNonApplicable_IServicePassageInfirmerie {
 public:
  TS_CLASSE(TInfirmerieEtapes, TProprietaire)
  TS_INTERFACES(IServicePassageInfirmerie)
  using TProprietaire::TProprietaire;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> v,
                                   const TypeOptionOperationTableau& o) override {
    Noter("SupprimerTableau " + N(v.size()) + " " + Option(o));
    Oter(v);
    return nullptr;
  }
  // The value is noted as well as the call: 0 is expected, meaning that nobody accompanies any
  // more. The row is read into a copy, changed and written back, so its other fields, the patient
  // among them, are kept.
  void ModifierAccompagnateur(uint32_t n, uint32_t AAccompagnateur) override {
    Noter("ModifierAccompagnateur " + N(AAccompagnateur));
    TypePassageInfirmerie v = B->XiPassageInfirmerie()->Article(n);
    v.NumeroAccompagnateur = AAccompagnateur;
    B->XiPassageInfirmerie()->Modifier(n, v);
  }
};

class TElevesHistoriquesEtapes : public TProprietaire,
                                 public TNonApplicable_IServiceEleveHistorique {
 public:
  TS_CLASSE(TElevesHistoriquesEtapes, TProprietaire)
  TS_INTERFACES(IServiceEleveHistorique)
  using TProprietaire::TProprietaire;
  // The name, first name and date are checked through the journal, as "Creer Etapes Ana
  // 39400.000000"; the row itself receives just the name over the default values. The number of
  // the new row goes back through the last parameter, so that the caller can attach the old
  // results to it.
  void Creer(const UString& ANom, const UString& APrenom, TDateTime ADate, const UString&,
             uint32_t& ANumeroCree) override {
    Noter("Creer " + VersUtf8(ANom) + " " + VersUtf8(APrenom) + " " + std::to_string(ADate));
    TypeEleveHistorique r;
    B->XiEleveHistorique()->ValeursParDefaut(r);
    r.Nom = ANom;
    ANumeroCree = B->XiEleveHistorique()->CreerArticle(r);
  }
};

class THistoriqueEtapes : public TProprietaire, public TNonApplicable_IServiceHistorique {
 public:
  TS_CLASSE(THistoriqueEtapes, TProprietaire)
  TS_INTERFACES(IServiceHistorique)
  using TProprietaire::TProprietaire;
  // Genre and number are written together, because the number has a meaning only with its genre:
  // the same value designates a current pupil under one and a former pupil under the other. Any
  // genre but EH_EleveHistorique is noted as "EH_Eleve", which the expected table does not
  // contain.
  void ModifierNumeroEleve(uint32_t n, const TypeGenreEleveHistorique& g, uint32_t e) override {
    Noter(std::string("ModifierNumeroEleve ") +
          (g == EH_EleveHistorique ? "EH_EleveHistorique" : "EH_Eleve"));
    TypeHistorique h = B->XiHistorique()->Article(n);
    h.GenreEleveHistorique = g;
    h.NumeroEleve = e;
    B->XiHistorique()->Modifier(n, h);
  }
};

// The medical file: its pupils lose it first.
class TDossiersMedicauxEtapes : public TProprietaire, public TNonApplicable_IServiceDossierMedical {
 public:
  TS_CLASSE(TDossiersMedicauxEtapes, TProprietaire)
  TS_INTERFACES(IServiceDossierMedical)
  using TProprietaire::TProprietaire;
  // All pupils are scanned, since the file does not say who refers to it and more than one row
  // could hold its number. Each reference is set to 0 before the file is deleted, so that no pupil
  // keeps the number of a missing file.
  void Supprimer(uint32_t n) override {
    Noter("Supprimer");
    for (uint32_t e : B->XiEleve()->GetNumerosArticles()) {
      TypeEleve r = B->XiEleve()->Article(e);
      if (r.NumeroDossierMedical != n) continue;
      r.NumeroDossierMedical = 0;
      B->XiEleve()->Modifier(e, r);
    }
    T->Supprimer(n);
  }
};

// The sent letters and SMS keep their rows, the pupil's number cleared.
template <class I, class PCP, class P, class R>
class TEnvoisEtapes : public TProprietaire, public PCP, public P {
 public:
  TS_CLASSE(TEnvoisEtapes, TProprietaire)
  TS_INTERFACES(I)
  using TProprietaire::TProprietaire;
  // This is the one call expected on these two owners, and it receives the pupil's genre and
  // number rather than an array of rows. A genre other than GI_Eleve is noted as "?", so the
  // comparison fails on it.
  void GererSuppressionCibleOuDestinataire(const TypeGenreIndividu& g, uint32_t n) override {
    Noter(std::string("GererSuppressionCibleOuDestinataire ") + (g == GI_Eleve ? "GI_Eleve" : "?"));
    // The table is kept by its untyped base, and reading or changing a row needs its real type.
    // The cast is unchecked: the R given to the template must be the row type of the table passed
    // to the constructor, as TypeLettreEnvoyee with XiLettreEnvoyee.
    auto* t = static_cast<TXiClientServeur<R>*>(T);
    for (uint32_t x : t->GetNumerosArticles()) {
      R r = t->Article(x);
      // Rows aimed at somebody else are left as they are. For a match the target becomes 0, and
      // the letter or message itself is kept.
      if (r.NumeroCible != n) continue;
      r.NumeroCible = 0;
      t->Modifier(x, r);
    }
  }
};

class TConvocationsEtapes : public TProprietaire,
                            public TNonApplicable_IServiceConvocationVieScolaire {
 public:
  TS_CLASSE(TConvocationsEtapes, TProprietaire)
  TS_INTERFACES(IServiceConvocationVieScolaire)
  using TProprietaire::TProprietaire;
  // The convocations' array deletion also has a name of its own, and the entry carries it in full.
  // The rest is as in TParTableau: noted first, deleted next, null result.
  IPtr<IResultat> SupprimerTableauVS(std::span<const uint32_t> v,
                                     const TypeOptionOperationTableau& o) override {
    Noter("SupprimerTableauVS " + N(v.size()) + " " + Option(o));
    Oter(v);
    return nullptr;
  }
};

// Starts as a school with its usual services; each owner is then replaced by a double through
// Substituer. The order counts: rows and persons are created while the services in place are still
// the usual ones, since the doubles answer little beyond the deletion's calls.
class EleveSuppressionEtapes : public ::testing::Test {
 protected:
  // Gives a plain pointer to the base that E holds. It carries no ownership and is valid as long
  // as the fixture.
  TBaseXiSco* B() { return &*E.Base; }
  // S (constructed with the base, the journal and AArgs) in the place of
  // whatever serves I.
  template <class I, class S, class... A>
  void Substituer(A&&... AArgs) {
    IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
    p->SetService(IPtr<IInterface>(Nouveau<S>(B(), &Journal, std::forward<A>(AArgs)...)));
    E.Proxies.SetProxy(I::IID, p);
  }
  // The choice between this and UnParUn states how the deletion must call the owner: each double
  // overrides one form of deletion, and the entry names it, so changing a step from one form to
  // the other requires changing both the double and the expected line.
  template <class I, class P>
  void ParTableau(TXiClientServeur_* ATable, const char* ANom) {
    Substituer<I, TParTableau<I, P>>(ATable, ANom);
  }
  // Same as ParTableau for an owner called once per article. Leaving out the label passes an empty
  // function on, which gives a bare "Supprimer".
  template <class I, class P>
  void UnParUn(TXiClientServeur_* ATable, const char* ANom,
               std::function<std::string(uint32_t)> AEtiquette = {}) {
    Substituer<I, TUnParUn<I, P>>(ATable, ANom, std::move(AEtiquette));
  }
  // Makes one row: the defaults first, then the fields set by AChamps, which therefore win. The
  // row type has to be written at the call when a lambda is given, because T cannot be deduced
  // through std::function from a lambda.
  template <class T>
  uint32_t Ligne(TXiClientServeur<T>* ATable, std::function<void(T&)> AChamps) {
    T r;
    ATable->ValeursParDefaut(r);
    AChamps(r);
    // Dozens of rows are made by the same test, so a refused one is reported with its type and the
    // message. ADD_FAILURE does not stop anything by itself; the rethrow does, since going on with
    // a row missing would give a misleading difference in the journal.
    try {
      return E.Refs.Creer(ATable, r);
    } catch (const Exception& x) {
      ADD_FAILURE() << typeid(T).name() << " : " << VersUtf8(x.Message());
      throw;
    }
  }
  // Shortcut for the tables whose row names its pupil in NumeroEleve. The others, which name a
  // person by genre and number, go through Ligne with both fields set.
  template <class T>
  uint32_t DeLEleve(TXiClientServeur<T>* ATable, uint32_t AEleve) {
    return Ligne<T>(ATable, [AEleve](T& r) { r.NumeroEleve = AEleve; });
  }
  // InitialiserArticle comes first inside the callback, so that what it sets cannot overwrite the
  // genre, connection and login given just after. The number returned still has to be stored in
  // the pupil's row for the login to be the pupil's.
  uint32_t Authentifiant(TypeGenreAuthentifiant AGenre, const char16_t* ALogin) {
    return Ligne<TypeAuthentifiant>(B()->XiAuthentifiant(), [&](TypeAuthentifiant& a) {
      B()->XiAuthentifiant()->InitialiserArticle(&a);
      a.GenreAuthentifiant = AGenre;
      a.GenreConnexion = GConnex_Eleves;
      a.Login.SetEnClair(ALogin);
    });
  }

  // Owns the base, the proxies and the references used to create rows. Once the test has
  // substituted them, the doubles live in its proxies and so last longer than the local variables
  // of the test body.
  TVieScolaireEssai E;
  // Shared by all the doubles, which receive its address. The usual services do not write to it,
  // so the creation of the rows leaves it empty and its first entry belongs to the deletion.
  TJournal Journal;
};

// Runs in three stages that cannot be swapped: fill every table the deletion looks at, put a
// double in the place of each owner, then delete and compare. A new step in the deletion needs all
// three here: a row that triggers it, a double that notes it and a line in the expected table.
TEST_F(EleveSuppressionEtapes, LesAppelsEtLeursDrapeauxSuiventLesEtapes) {
  TBaseXiSco* b = B();
  // The name and the date reappear in the expected line for the former pupil, "Creer Etapes Ana
  // 39400.000000". Changing them here means changing them there.
  const uint32_t n = E.Creer(u"Etapes", u"Ana", 39400);
  // The brother is the witness: he shares one responsible person with the pupil and has an
  // infirmary visit the pupil accompanied. He must still exist at the end, and his visit must be
  // changed rather than deleted.
  const uint32_t LFrere = E.Creer(u"Etapes", u"Noé", 39800);
  // Every row of the pupil, one per table the walk hands over.
  DeLEleve(b->XiCorrespondanceLivretScolaire(), n);
  DeLEleve(b->XiEvaluationLivretScolaire(), n);
  DeLEleve(b->XiInfosLivretScolaireEleve(), n);
  DeLEleve(b->XiRelationMatiereEleve(), n);
  // This table holds several kinds of family members, so the number counts as the pupil's just
  // with the genre FAM_Eleve. The same pairing returns below for resources, questionnaires, news,
  // letters and others.
  Ligne<TypeRelationFamille>(b->XiRelationFamille(), [n](TypeRelationFamille& r) {
    r.GenreFamilleElement = FAM_Eleve;
    r.NumeroElement = n;
  });
  DeLEleve(b->XiRencontre(), n);
  uint32_t LIsole = 0, LPartage = 0;
  // Created through the usual service, which has to happen before IServiceResponsable is replaced
  // further down: the double handles deletion and could not create them.
  E.Service<IServiceResponsable>()->Creer(u"Isolé", u"Jean", u"", 0, LIsole);
  E.Service<IServiceResponsable>()->Creer(u"Partagé", u"Jeanne", u"", 0, LPartage);
  // Links one pupil to one person; ARang goes into the legal responsibility field.
  auto Lier = [&](uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    Ligne<TypeRelationEleveResponsable>(b->XiRelationEleveResponsable(),
                                        [&](TypeRelationEleveResponsable& r) {
                                          r.NumeroEleve = AEleve;
                                          r.NumeroResponsable = AResponsable;
                                          r.ResponsableLegal = ARang;
                                        });
  };
  // The three links produce both outcomes of the step. Isolé is linked to the pupil alone and is
  // deleted whole, giving "IServiceResponsable.Supprimer". Partagé is also the brother's, so just
  // the pupil's link goes, giving "IServiceRelationEleveResponsable.Supprimer". Without the third
  // link both persons would be in the first case.
  Lier(n, LIsole, 1);
  Lier(n, LPartage, 0);
  Lier(LFrere, LPartage, 0);
  Ligne<TypeModificationRessource>(b->XiModificationRessource(), [n](auto& r) {
    r.GenreRessourceEx = EleveEx;
    r.NumeroRessource = n;
  });
  Ligne<TypePublication>(b->XiPublication(), [n](auto& r) {
    r.GenreRessourceEx = EleveEx;
    r.NumeroRessource = n;
  });
  // The mobile space's row made first: the walk takes the web space's first.
  for (TypeGenreEspace LEspace : {Mobile_Eleve, Espace_Eleve})
    Ligne<TypeStatsUtilisateurInternet>(b->XiStatsUtilisateurInternet(), [&](auto& r) {
      r.Espace = LEspace;
      r.NumeroUtilisateur = n;
    });
  DeLEleve(b->XiInternetReponseQuest(), n);
  DeLEleve(b->XiRelationEleveService(), n);
  DeLEleve(b->XiAppreciation(), n);
  DeLEleve(b->XiAppreciationAnnuelle(), n);
  DeLEleve(b->XiRelationPeriodeNotationEleve(), n);
  DeLEleve(b->XiRelationEleveJeuCoefficient(), n);
  DeLEleve(b->XiAbsenceEleve(), n);
  DeLEleve(b->XiAbsenceInternat(), n);
  DeLEleve(b->XiAbsenceRepas(), n);
  DeLEleve(b->XiCommunication(), n);
  DeLEleve(b->XiDispense(), n);
  DeLEleve(b->XiDocJointEleve(), n);
  DeLEleve(b->XiDossier(), n);
  DeLEleve(b->XiNoteDEleve(), n);
  Ligne<TypeRelationExecutionQCMRepondant>(b->XiRelationExecutionQCMRepondant(), [n](auto& r) {
    r.GenreRepondant = GRQ_Eleve;
    r.NumeroRepondant = n;
  });
  DeLEleve(b->XiObservationIndividuEleve(), n);
  DeLEleve(b->XiOrientationEleve(), n);
  DeLEleve(b->XiPassageInfirmerie(), n);
  // A second visit, the brother's, with the pupil as companion. It is what triggers
  // "ModifierAccompagnateur 0", and it must not be counted among the deleted ones: the array entry
  // for the infirmary stays at 1.
  Ligne<TypePassageInfirmerie>(b->XiPassageInfirmerie(), [&](auto& r) {
    r.NumeroEleve = LFrere;
    r.NumeroAccompagnateur = n;
  });
  DeLEleve(b->XiPunition(), n);
  DeLEleve(b->XiRetard(), n);
  DeLEleve(b->XiSanction(), n);
  DeLEleve(b->XiStage(), n);
  Ligne<TypeInternetRelationActualitePublic>(b->XiInternetRelationActualitePublic(), [n](auto& r) {
    r.GenrePublic = InternetPublic_Eleve;
    r.NumeroPublic = n;
  });
  DeLEleve(b->XiRelationEvaluationEleve(), n);
  // The next rows concern a competence pillar, while DeLEleve sets nothing but the pupil's number.
  // A pillar and a level are therefore made known to E.Refs beforehand, so this block has to stay
  // above the creation of those rows.
  TypePilierDeCompetence LPilier;
  b->XiPilierDeCompetence()->ValeursParDefaut(LPilier);
  LPilier.Code = u"C1";
  LPilier.Libelle = u"Pilier";
  LPilier.Ordre = 1;
  E.Refs.Utiliser(b->XiPilierDeCompetence(), b->XiPilierDeCompetence()->CreerArticle(LPilier));
  E.Refs.Utiliser(b->XiPalier(), E.Palier3);
  DeLEleve(b->XiRelationElevePilierDeCompetence(), n);
  DeLEleve(b->XiRelationEleveSousItem(), n);
  DeLEleve(b->XiRelationMetaMatiereEleve(), n);
  DeLEleve(b->XiRelationTravailAFaireEleve(), n);
  DeLEleve(b->XiMemoEleve(), n);
  // The number is kept because this row outlives the pupil: it is expected to be attached to a
  // former pupil instead of being deleted, and is read again at the end.
  const uint32_t LHistorique = Ligne<TypeHistorique>(b->XiHistorique(), [n](auto& r) {
    r.GenreEleveHistorique = EH_Eleve;
    r.NumeroEleve = n;
    r.Annee = 2024;
  });
  // A working copy of the pupil. The numbers of its file, logins and coordinates are collected in
  // it and written once at the end of the block. It also survives the deletion, which lets the
  // last checks read a number from it when the row no longer exists.
  TypeEleve e = E.Eleve(n);
  e.NumeroDossierMedical = Ligne<TypeDossierMedical>(b->XiDossierMedical(), [](auto&) {});
  Ligne<TypeLettreEnvoyee>(b->XiLettreEnvoyee(), [n](auto& r) {
    r.GenreCible = GI_Eleve;
    r.NumeroCible = n;
  });
  Ligne<TypeSMSEnvoye>(b->XiSMSEnvoye(), [n](auto& r) {
    // The SMS row stores the target's genre as a plain integer, hence the cast; the letter above
    // takes the enumerated value directly.
    r._GenreCible = int32_t(GI_Eleve);
    r.NumeroCible = n;
  });
  DeLEleve(b->XiConvocationVieScolaire(), n);
  // Kept in order to check the row itself afterwards. No double stands for this table or for the
  // grant's, and no journal line is expected for them, so looking for the rows is the one way to
  // see that they are gone.
  const uint32_t LManuel =
      Ligne<TypeRelationIManuelProprietaire>(b->XiRelationIManuelProprietaire(), [n](auto& r) {
        r.GenreProprietaire = PIM_Eleve;
        r.NumeroProprietaire = n;
      });
  const uint32_t LBourse = DeLEleve(b->XiRelationBourseEleve(), n);
  e.NumeroEleveGEP = Ligne<TypeEleveGEP>(b->XiEleveGEP(), [](auto& r) { r.Nom = u"GEP"; });
  // Two of the four logins expected to be deleted, CAS and IManuel, are added here. The other two,
  // Nebrix and ENT, are not created in this test: they come with the pupil. So does the row behind
  // the single InfosBrevetEleve deletion.
  e.NumeroAuthentifiantCAS = Authentifiant(GAut_CAS, u"cas.etapes");
  e.NumeroAuthentifiantIManuel = Authentifiant(GAut_IManuel, u"manuel.etapes");
  // The login that must stay. It is attached to the pupil like the others, so its survival shows
  // that the deletion leaves it out on purpose and not for want of a link to it.
  e.NumeroAuthentifiantImportENT = Authentifiant(GAut_ImportENT, u"import.etapes");
  e.NumeroCoordonnees = Ligne<TypeCoordonnees>(b->XiCoordonnees(), [](auto&) {});
  // Has to come before the deletion: until this write, the numbers collected in e are unknown to
  // the table, and the steps for the medical file, the GEP record, the added logins and the
  // coordinates would find nothing to do.
  b->XiEleve()->Modifier(n, e);

  // Names a login by its genre for the journal. A genre outside the four expected, the import
  // login included, gives "?", so its deletion would be visible in the comparison. The base's
  // pointer is captured by value and the map is static, because the function is stored in a double
  // that outlives this scope.
  auto Genre = [b](uint32_t a) {
    static const std::map<TypeGenreAuthentifiant, std::string> KNoms = {
        {GAut_Nebrix, "Nebrix"}, {GAut_ENT, "ENT"}, {GAut_CAS, "CAS"}, {GAut_IManuel, "IManuel"}};
    const auto i = KNoms.find(b->XiAuthentifiant()->Article(a).GenreAuthentifiant);
    return i == KNoms.end() ? std::string("?") : i->second;
  };
  // Tells the web space's row from the mobile one. The mobile row was created first, so an
  // expected order that starts with Espace_Eleve cannot come from simply following the article
  // numbers.
  auto Espace = [b](uint32_t s) {
    return b->XiStatsUtilisateurInternet()->Article(s).Espace == Espace_Eleve ? "Espace_Eleve"
                                                                              : "Mobile_Eleve";
  };
  // The substitutions begin here, once all rows exist. This first one replaces the pupils' own
  // service, so nothing below can create or change a pupil through it. Their order among
  // themselves does not matter: each concerns a different interface.
  Substituer<IServiceEleve, TElevesEtapes>(b->XiEleve(), "IServiceEleve");
  UnParUn<IServiceCorrespondanceLivretScolaire,
          TNonApplicable_IServiceCorrespondanceLivretScolaire>(
      b->XiCorrespondanceLivretScolaire(), "IServiceCorrespondanceLivretScolaire");
  UnParUn<IServiceEvaluationLivretScolaire, TNonApplicable_IServiceEvaluationLivretScolaire>(
      b->XiEvaluationLivretScolaire(), "IServiceEvaluationLivretScolaire");
  UnParUn<IServiceInfosLivretScolaireEleve, TNonApplicable_IServiceInfosLivretScolaireEleve>(
      b->XiInfosLivretScolaireEleve(), "IServiceInfosLivretScolaireEleve");
  ParTableau<IServiceRelationMatiereEleve, TNonApplicable_IServiceRelationMatiereEleve>(
      b->XiRelationMatiereEleve(), "IServiceRelationMatiereEleve");
  ParTableau<IServiceRelationFamille, TNonApplicable_IServiceRelationFamille>(
      b->XiRelationFamille(), "IServiceRelationFamille");
  Substituer<IServiceGestionRessourcesDeleve, TAppartenancesEtapes>(
      b->XiRelationRessourceEleve(), "IServiceGestionRessourcesDeleve");
  ParTableau<IServiceRencontreDirect, TNonApplicable_IServiceRencontreDirect>(
      b->XiRencontre(), "IServiceRencontreDirect");
  Substituer<IServiceResponsable, TResponsablesEtapes>(b->XiResponsable(), "IServiceResponsable");
  UnParUn<IServiceRelationEleveResponsable, TNonApplicable_IServiceRelationEleveResponsable>(
      b->XiRelationEleveResponsable(), "IServiceRelationEleveResponsable");
  ParTableau<IServiceModificationRessource, TNonApplicable_IServiceModificationRessource>(
      b->XiModificationRessource(), "IServiceModificationRessource");
  Substituer<IServicePublication, TPublicationsEtapes>(b->XiPublication(), "IServicePublication");
  // Two rows of this table go, one call each; the label is what distinguishes the two otherwise
  // identical entries.
  UnParUn<IServiceStatsUtilisateurInternet, TNonApplicable_IServiceStatsUtilisateurInternet>(
      b->XiStatsUtilisateurInternet(), "IServiceStatsUtilisateurInternet", Espace);
  ParTableau<IServiceInternetReponseQuest, TNonApplicable_IServiceInternetReponseQuest>(
      b->XiInternetReponseQuest(), "IServiceInternetReponseQuest");
  UnParUn<IServiceRelationEleveService, TNonApplicable_IServiceRelationEleveService>(
      b->XiRelationEleveService(), "IServiceRelationEleveService");
  ParTableau<IServiceAppreciation, TNonApplicable_IServiceAppreciation>(b->XiAppreciation(),
                                                                        "IServiceAppreciation");
  UnParUn<IServiceAppreciationAnnuelle, TNonApplicable_IServiceAppreciationAnnuelle>(
      b->XiAppreciationAnnuelle(), "IServiceAppreciationAnnuelle");
  ParTableau<IServiceRelationPeriodeNotationEleve,
             TNonApplicable_IServiceRelationPeriodeNotationEleve>(
      b->XiRelationPeriodeNotationEleve(), "IServiceRelationPeriodeNotationEleve");
  UnParUn<IServiceRelationEleveJeuCoefficient, TNonApplicable_IServiceRelationEleveJeuCoefficient>(
      b->XiRelationEleveJeuCoefficient(), "IServiceRelationEleveJeuCoefficient");
  UnParUn<IServiceInfosBrevetEleve, TNonApplicable_IServiceInfosBrevetEleve>(
      b->XiInfosBrevetEleve(), "IServiceInfosBrevetEleve");
  ParTableau<IServiceAbsenceEleve, TNonApplicable_IServiceAbsenceEleve>(b->XiAbsenceEleve(),
                                                                        "IServiceAbsenceEleve");
  ParTableau<IServiceAbsenceInternat, TNonApplicable_IServiceAbsenceInternat>(
      b->XiAbsenceInternat(), "IServiceAbsenceInternat");
  ParTableau<IServiceAbsenceRepas, TNonApplicable_IServiceAbsenceRepas>(b->XiAbsenceRepas(),
                                                                        "IServiceAbsenceRepas");
  ParTableau<IServiceCommunication, TNonApplicable_IServiceCommunication>(b->XiCommunication(),
                                                                          "IServiceCommunication");
  ParTableau<IServiceDispense, TNonApplicable_IServiceDispense>(b->XiDispense(),
                                                                "IServiceDispense");
  ParTableau<IServiceDocJointEleve, TNonApplicable_IServiceDocJointEleve>(b->XiDocJointEleve(),
                                                                          "IServiceDocJointEleve");
  ParTableau<IServiceDossier, TNonApplicable_IServiceDossier>(b->XiDossier(), "IServiceDossier");
  Substituer<IServiceNoteDEleve, TNotesEtapes>(b->XiNoteDEleve(), "IServiceNoteDEleve");
  ParTableau<IServiceRelationExecutionQCMRepondant,
             TNonApplicable_IServiceRelationExecutionQCMRepondant>(
      b->XiRelationExecutionQCMRepondant(), "IServiceRelationExecutionQCMRepondant");
  Substituer<IServiceObservationIndividuEleve, TObservationsEtapes>(
      b->XiObservationIndividuEleve(), "IServiceObservationIndividuEleve");
  UnParUn<IServiceOrientationEleve, TNonApplicable_IServiceOrientationEleve>(
      b->XiOrientationEleve(), "IServiceOrientationEleve");
  Substituer<IServicePassageInfirmerie, TInfirmerieEtapes>(b->XiPassageInfirmerie(),
                                                           "IServicePassageInfirmerie");
  ParTableau<IServicePunition, TNonApplicable_IServicePunition>(b->XiPunition(),
                                                                "IServicePunition");
  ParTableau<IServiceRetard, TNonApplicable_IServiceRetard>(b->XiRetard(), "IServiceRetard");
  ParTableau<IServiceSanction, TNonApplicable_IServiceSanction>(b->XiSanction(),
                                                                "IServiceSanction");
  ParTableau<IServiceStage, TNonApplicable_IServiceStage>(b->XiStage(), "IServiceStage");
  ParTableau<IServiceInternetRelationActualitePublic,
             TNonApplicable_IServiceInternetRelationActualitePublic>(
      b->XiInternetRelationActualitePublic(), "IServiceInternetRelationActualitePublic");
  ParTableau<IServiceRelationEvaluationEleve, TNonApplicable_IServiceRelationEvaluationEleve>(
      b->XiRelationEvaluationEleve(), "IServiceRelationEvaluationEleve");
  // Given to Substituer in full, as ParTableau would build a double without the unlocking flag.
  // The same goes for the sub-items just below.
  Substituer<IServiceRelationElevePilierDeCompetence,
             TDeverrouillage<IServiceRelationElevePilierDeCompetence,
                             TNonApplicable_IServiceRelationElevePilierDeCompetence>>(
      b->XiRelationElevePilierDeCompetence(), "IServiceRelationElevePilierDeCompetence");
  Substituer<
      IServiceRelationEleveSousItem,
      TDeverrouillage<IServiceRelationEleveSousItem, TNonApplicable_IServiceRelationEleveSousItem>>(
      b->XiRelationEleveSousItem(), "IServiceRelationEleveSousItem");
  ParTableau<IServiceRelationMetaMatiereEleve, TNonApplicable_IServiceRelationMetaMatiereEleve>(
      b->XiRelationMetaMatiereEleve(), "IServiceRelationMetaMatiereEleve");
  ParTableau<IServiceRelationTravailAFaireEleve, TNonApplicable_IServiceRelationTravailAFaireEleve>(
      b->XiRelationTravailAFaireEleve(), "IServiceRelationTravailAFaireEleve");
  ParTableau<IServiceMemoEleve, TNonApplicable_IServiceMemoEleve>(b->XiMemoEleve(),
                                                                  "IServiceMemoEleve");
  Substituer<IServiceEleveHistorique, TElevesHistoriquesEtapes>(b->XiEleveHistorique(),
                                                                "IServiceEleveHistorique");
  Substituer<IServiceHistorique, THistoriqueEtapes>(b->XiHistorique(), "IServiceHistorique");
  Substituer<IServiceDossierMedical, TDossiersMedicauxEtapes>(b->XiDossierMedical(),
                                                              "IServiceDossierMedical");
  // The last template argument is the row type and must match the table passed in parentheses,
  // because the double casts to it without a check.
  Substituer<IServiceLettreEnvoyee,
             TEnvoisEtapes<IServiceLettreEnvoyee, TNonApplicable_IServiceLettreEnvoyeeCP,
                           TNonApplicable_IServiceLettreEnvoyee, TypeLettreEnvoyee>>(
      b->XiLettreEnvoyee(), "IServiceLettreEnvoyee");
  Substituer<IServiceSMSEnvoye, TEnvoisEtapes<IServiceSMSEnvoye, TNonApplicable_IServiceSMSEnvoyeCP,
                                              TNonApplicable_IServiceSMSEnvoye, TypeSMSEnvoye>>(
      b->XiSMSEnvoye(), "IServiceSMSEnvoye");
  Substituer<IServiceConvocationVieScolaire, TConvocationsEtapes>(b->XiConvocationVieScolaire(),
                                                                  "IServiceConvocationVieScolaire");
  UnParUn<IServiceEleveGEP, TNonApplicable_IServiceEleveGEP>(b->XiEleveGEP(), "IServiceEleveGEP");
  UnParUn<IServiceAuthentifiant, TNonApplicable_IServiceAuthentifiant>(
      b->XiAuthentifiant(), "IServiceAuthentifiant", Genre);
  UnParUn<IServiceCoordonnees, TNonApplicable_IServiceCoordonnees>(b->XiCoordonnees(),
                                                                   "IServiceCoordonnees");

  // Called as a function on the base and not through IServiceEleve, which is by now a double that
  // notes calls and deletes no pupil. The function finds the owners through the proxies, hence the
  // journal.
  SupprimerEleve(b, n, true);

  // Typed from the deletion's steps; 30 and 31 are table writes.
  const struct {
    // The step number ties each line to the deletion's steps for the reader; the comparison relies
    // on the position in the array. Several lines share a number when one step calls several
    // owners.
    int Etape;
    // The exact text the double writes: interface, dot, method, then the arguments it notes. A
    // change in the wording of a Noter call has to be carried over here.
    const char* Appel;
  } KEtapes[] = {
      {3, "IServiceEleve.SupprimerPhoto"},
      {4, "IServiceCorrespondanceLivretScolaire.Supprimer"},
      {4, "IServiceEvaluationLivretScolaire.Supprimer"},
      {4, "IServiceInfosLivretScolaireEleve.Supprimer"},
      {5, "IServiceRelationMatiereEleve.SupprimerTableau 1 annuler"},
      {6, "IServiceRelationFamille.SupprimerTableau 1 annuler"},
      {7, "IServiceEleve.EnleverContraintesDelegue faux 1.000000"},
      {8,
       "IServiceGestionRessourcesDeleve.EnleverLEleveDeSesClassesEntreLesDates 0.000000 infinie "
       "faux vrai"},
      {9, "IServiceRencontreDirect.SupprimerTableau 1 annuler"},
      {10, "IServiceResponsable.Supprimer"},
      {10, "IServiceRelationEleveResponsable.Supprimer"},
      {11, "IServiceModificationRessource.SupprimerTableau 1 annuler"},
      {11, "IServicePublication.SupprimerTableau 1 annuler"},
      {12, "IServiceStatsUtilisateurInternet.Supprimer Espace_Eleve"},
      {12, "IServiceStatsUtilisateurInternet.Supprimer Mobile_Eleve"},
      {13, "IServiceInternetReponseQuest.SupprimerTableau 1 annuler"},
      {14, "IServiceRelationEleveService.Supprimer"},
      {15, "IServiceAppreciation.SupprimerTableau 1 annuler"},
      {15, "IServiceAppreciationAnnuelle.Supprimer"},
      {16, "IServiceRelationPeriodeNotationEleve.SupprimerTableau 1 annuler"},
      {16, "IServiceRelationEleveJeuCoefficient.Supprimer"},
      {17, "IServiceInfosBrevetEleve.Supprimer"},
      {18, "IServiceAbsenceEleve.SupprimerTableau 1 annuler"},
      {18, "IServiceAbsenceInternat.SupprimerTableau 1 annuler"},
      {18, "IServiceAbsenceRepas.SupprimerTableau 1 annuler"},
      {19, "IServiceCommunication.SupprimerTableau 1 annuler"},
      {19, "IServiceDispense.SupprimerTableau 1 annuler"},
      {19, "IServiceDocJointEleve.SupprimerTableau 1 annuler"},
      {19, "IServiceDossier.SupprimerTableau 1 annuler"},
      {20, "IServiceNoteDEleve.Supprimer vrai"},
      {21, "IServiceRelationExecutionQCMRepondant.SupprimerTableau 1 annuler"},
      {21, "IServiceObservationIndividuEleve.SupprimerTableauObsProfEleve 1 annuler"},
      {21, "IServiceOrientationEleve.Supprimer"},
      {22, "IServicePassageInfirmerie.SupprimerTableau 1 annuler"},
      {22, "IServicePassageInfirmerie.ModifierAccompagnateur 0"},
      {23, "IServicePunition.SupprimerTableau 1 annuler"},
      {23, "IServiceRetard.SupprimerTableau 1 annuler"},
      {23, "IServiceSanction.SupprimerTableau 1 annuler"},
      {23, "IServiceStage.SupprimerTableau 1 annuler"},
      {24, "IServiceInternetRelationActualitePublic.SupprimerTableau 1 annuler"},
      {25, "IServiceRelationEvaluationEleve.SupprimerTableau 1 annuler"},
      {25, "IServiceRelationElevePilierDeCompetence.SupprimerTableau vrai 1 annuler"},
      {25, "IServiceRelationEleveSousItem.SupprimerTableau vrai 1 annuler"},
      {25, "IServiceRelationMetaMatiereEleve.SupprimerTableau 1 annuler"},
      {25, "IServiceRelationTravailAFaireEleve.SupprimerTableau 1 annuler"},
      {25, "IServiceMemoEleve.SupprimerTableau 1 annuler"},
      {26, "IServiceEleveHistorique.Creer Etapes Ana 39400.000000"},
      {26, "IServiceHistorique.ModifierNumeroEleve EH_EleveHistorique"},
      {27, "IServiceDossierMedical.Supprimer"},
      {28, "IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire GI_Eleve"},
      {28, "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire GI_Eleve"},
      {29, "IServiceConvocationVieScolaire.SupprimerTableauVS 1 annuler"},
      {32, "IServiceEleveGEP.Supprimer"},
      {33, "IServiceAuthentifiant.Supprimer Nebrix"},
      {33, "IServiceAuthentifiant.Supprimer ENT"},
      {33, "IServiceAuthentifiant.Supprimer CAS"},
      {33, "IServiceAuthentifiant.Supprimer IManuel"},
      {34, "IServiceCoordonnees.Supprimer"},
  };
  // The whole sequences are compared, so one call missing, added, repeated or swapped with its
  // neighbour is enough to fail, and so is a different flag or count in any entry.
  std::vector<std::string> LAttendus;
  for (const auto& x : KEtapes) LAttendus.push_back(x.Appel);
  EXPECT_EQ(Journal.Appels, LAttendus);
  // No double removes the pupil's row, so this shows that the deletion wrote to the pupils' table
  // itself after the owners had been called.
  EXPECT_FALSE(b->XiEleve()->ArticleExiste(n));
  EXPECT_FALSE(b->XiRelationIManuelProprietaire()->ArticleExiste(LManuel));
  EXPECT_FALSE(b->XiRelationBourseEleve()->ArticleExiste(LBourse));
  // The number is read from the local copy, the pupil's row being gone.
  EXPECT_TRUE(b->XiAuthentifiant()->ArticleExiste(e.NumeroAuthentifiantImportENT));
  // The old result is still there and now belongs to a former pupil: reading the article also
  // shows that it was not deleted.
  EXPECT_EQ(b->XiHistorique()->Article(LHistorique).GenreEleveHistorique, EH_EleveHistorique);
  // The deletion stayed with its own pupil, in spite of the person and the visit the two have in
  // common.
  EXPECT_TRUE(b->XiEleve()->ArticleExiste(LFrere));
}

}  // namespace test_etapes_suppression_eleve
}  // namespace tessaron
