// The school year's parameters' service on a small base: the grading dates
// keeping their order and following the year, the two refusals of a year,
// the first date given alone, and the move of the year's dates in one
// transaction: courses carried over, the journal, the notifications, and a
// failure that leaves the saved base byte for byte as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/InvocateurMultipleCS.h"
#include "school/base/ServicesInscrits.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/NotifSco_Cache.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_SessionConseil.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_SessionDeStage.h"
#include "school/interfaces/life/ServiceSco_SessionRencontre.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/settings/NotifSco_Annee.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_InfosDemandeRemplacement.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_DatesSession.h"
#include "school/model/life/TableSco_DatesStage.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SessionDeStage.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/settings/DecalageAnnee.h"
#include "school/settings/DeplacementAnnee.h"
#include "school/settings/ServicesParametres.h"
#include "school/settings/tests/CoursEssai.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatBase.h"
#include "valeurs/Calendrier.h"

namespace tessaron {
namespace essai_parametres_annee {

using essai_parametres::TCoursBasNiveauEssai;
using essai_parametres::TCoursEssai;
using essai_parametres::TTransactionsEcoleEssai;
using essai_structure::InscrireDouble;
using essai_structure::SubstituerDouble;
using essai_structure::TDouble;
using essai_structure::TEcoleEssai;

// Notes the shift or the week counts it is given and writes nothing. As in the other doubles here,
// TDouble holds the base and the journal, and the TNonApplicable base supplies the methods of the
// interface that are not overridden.
class TDisponibilitesEssai : public TDouble, public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  void MAJDisposRessourcesSurModifAnneeScolaireEnCours(int32_t ADecalage, const TypeDomaine&,
                                                       const std::vector<TypeDomaine>&) override {
    // The exact text matters: tests look it up in the journal, and a text listed in Echecs makes
    // the noting itself raise "refusé par le double". A move one week later gives
    // "Disponibilite.MAJ 1".
    J->Noter("Disponibilite.MAJ " + std::to_string(ADecalage));
  }
  void MAJDisposRessourcesSurChangementAnneeScolaire(bool, const TypeDomaine&, const TypeDomaine&,
                                                     int32_t ANombreSemaines,
                                                     int32_t AAncienNombreSemaines,
                                                     const std::vector<TypeDomaine>&) override {
    // The new number of weeks comes first, then the old one: "Disponibilite.Annee 40 40" for two
    // years of 40 weeks.
    J->Noter("Disponibilite.Annee " + std::to_string(ANombreSemaines) + " " +
             std::to_string(AAncienNombreSemaines));
  }
};

// Pupils' absences written in the table, a start already held by another
// absence of the pupil refused as the table's unique index would.
class TAbsencesEleveEssai : public TDouble, public TNonApplicable_IServiceAbsenceEleve {
 public:
  TS_CLASSE(TAbsencesEleveEssai, TDouble)
  TS_INTERFACES(IServiceAbsenceEleve)
  using TDouble::TDouble;
  void Modifier(uint32_t n, TypeAbsenceEleve& r) override {
    // Noted before the check and the write, so a refused attempt is counted as well, and a refusal
    // asked for through Echecs leaves the table as it was.
    J->Noter("AbsenceEleve.Modifier " + N(n));
    TXiAbsenceEleve* t = B->XiAbsenceEleve();
    // Looks for the same pupil and the same start in another row. The row itself is skipped, so an
    // absence may be rewritten with the start it already has.
    for (uint32_t x : t->GetNumerosArticles())
      if (x != n && t->Article(x).NumeroEleve == r.NumeroEleve &&
          t->Article(x).PlaceDebut == r.PlaceDebut)
        throw Exception(u"début déjà pris");
    t->Modifier(n, r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("AbsenceEleve.Supprimer " + N(n));
    B->XiAbsenceEleve()->Supprimer(n);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    // Goes through Supprimer for each number, so the journal gets one line per absence and a
    // single absence can be refused by its own text.
    for (uint32_t n : l) Supprimer(n);
    return nullptr;
  }
};

// Counts the two notifications a move can send: the change of the year's dates and the upheaval of
// the base. One object listens through both interfaces, so that a failed move can be checked to
// have sent neither.
class TEcouteAnnee : public TObjetInterfacable,
                     public virtual INotifieurCSAnnee,
                     public virtual INotifieurCSCache {
 public:
  TS_CLASSE(TEcouteAnnee, TObjetInterfacable)
  TS_INTERFACES(INotifieurCSAnnee, INotifieurCSCache)
  TEcouteAnnee() : TObjetInterfacable(true) {}
  void ApresChangementDatesAnnee() override { ++Dates; }
  void ApresChamboulementBase() override { ++Chamboulements; }
  // Left without a counter: no test here relies on it.
  void ApresModificationPeriodes() override {}
  int Dates = 0;
  int Chamboulements = 0;
};

// Monday 1 September 2025 and the days after it.
constexpr double KLundi = 45901;
// Dates are written as days from that Monday, negative before it: J(7) is the next Monday, J(-7)
// the one before. In the classes derived from TDouble the member J, the journal, hides this
// function, and JJ writes the days there.
TDateTime J(int ADecalage) {
  return TDateTime(KLundi + ADecalage);
}

// A set of consecutive weeks, both ends included: S(5, 9) is five weeks, S(6, 6) a single one.
TypeDomaine S(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine d;
  d.AjouterIntervalle(APremiere, ADerniere);
  return d;
}

// A value field by field, the formatter writing each scalar and text.
void EcrireValeur(TBinaryFormatter* f, const void* AValeur, const TInfoType* AType) {
  // Byte pointer, as fields and fixed array elements are reached by their offsets. The recursion
  // follows the type description, so a new field described there enters the image with no change
  // here.
  const auto* p = static_cast<const char*>(AValeur);
  switch (AType->Genre) {
    // Written by field and not as one block of memory: padding bytes and the addresses held by
    // strings or arrays would differ between two equal records.
    case tkRecord:
      for (const TInfoChampType& c : AType->Champs) EcrireValeur(f, p + c.OffsetCpp, c.Type);
      return;
    // No length is written, since it belongs to the type; the size of an element is the step from
    // one to the next.
    case tkArray:
      for (size_t i = 0; i < AType->NombreElements; ++i)
        EcrireValeur(f, p + i * AType->TypeElement->TailleCpp, AType->TypeElement);
      return;
    // The length comes first. Without it {1}, {2, 3} and {1, 2}, {3} would give the same bytes and
    // a change of limits would go unseen.
    case tkDynArray: {
      const size_t n = AType->TableauDynamique.Taille(AValeur);
      f->EcrireLongWord(static_cast<uint32_t>(n));
      for (size_t i = 0; i < n; ++i)
        EcrireValeur(f, AType->TableauDynamique.Element(const_cast<void*>(AValeur), i),
                     AType->TypeElement);
      return;
    }
    default:
      f->EcrireValeur(AValeur, AType);
  }
}

// Every record of every table, by number, and every parameter set of the
// base, in the binary form the base's file uses.
std::vector<uint8_t> ImageDeLaBase(TBaseXi* ABase) {
  // Restoring a base is judged on these bytes, so the image takes in both the rows and the
  // parameters, such as the year's dates and the locked weeks.
  TMemoryStream LFlux;
  IPtr<TBinaryFormatter> f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  for (TXiClientServeur_* t : ABase->Tables()) {
    const std::vector<uint32_t> LNumeros = t->GetNumerosArticles();
    // The number of rows, then the number of each row before its content: a row deleted and
    // created again under another number makes the image differ, even with equal content.
    f->EcrireLongWord(static_cast<uint32_t>(LNumeros.size()));
    for (uint32_t n : LNumeros) {
      f->EcrireLongWord(n);
      EcrireValeur(f.get(), t->Enregistrement(n), t->Description().TypeInfo);
    }
  }
  // Parameter sets lie outside the tables; a move that gave back the rows but not the dates would
  // be missed without them.
  for (int32_t i = 0; i < ABase->NbParametresBase(); ++i)
    As<IFSTout>(ABase->GetParametresBaseFromIndex(i))->Serialiser(f.get(), TFSTout::Instance());
  return LFlux.Octets();
}

// Writes the image to a temporary file and returns what is read back from it. Calls that use the
// same name overwrite the file, and the comparison is made on the returned bytes.
std::vector<uint8_t> Enregistrer(TBaseXi* ABase, const std::string& ANom) {
  const std::string LChemin = ::testing::TempDir() + ANom;
  const std::vector<uint8_t> o = ImageDeLaBase(ABase);
  // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
  // closes the file before it is opened for reading.
  std::ofstream(LChemin, std::ios::binary)
      .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
  std::ifstream LFichier(LChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(LFichier), std::istreambuf_iterator<char>()};
}

// A date as its day from J(0).
std::string JJ(TDateTime ADate) {
  // The conversion drops the time of day: noon on J(4) is written "4". Dates before J(0) come out
  // negative, J(-10) as "-10".
  return std::to_string(static_cast<int64_t>(ADate.Valeur - KLundi));
}
// Each interval has a space in front, so the text can be appended directly to a number: " [7,12]
// [279,284]".
std::string Intervalles(const std::vector<TypeIntervalDateTime>& AIntervalles) {
  std::string r;
  for (const TypeIntervalDateTime& i : AIntervalles)
    r += " [" + JJ(i.DateDebut) + "," + JJ(i.DateFin) + "]";
  return r;
}

// The sessions' and school-life services, noting their calls and writing
// the table as the services will.
class TSessionsConseilEssai : public TDouble, public TNonApplicable_IServiceSessionConseil {
 public:
  TS_CLASSE(TSessionsConseilEssai, TDouble)
  TS_INTERFACES(IServiceSessionConseil)
  using TDouble::TDouble;
  void Supprimer(uint32_t n) override {
    J->Noter("SessionConseil.Supprimer " + N(n));
    B->XiSessionConseil()->Supprimer(n);
  }
  // Only noted: the dates of the session in the table stay as they are, so tests check this call
  // in the journal and not in the row.
  void TraiterSurModificationPlageDates(uint32_t n, TDateTime ADebut, TDateTime AFin,
                                        bool ASansVerrous) override {
    J->Noter("SessionConseil.Plage " + N(n) + " " + JJ(ADebut) + " " + JJ(AFin) +
             (ASansVerrous ? " sans verrous" : ""));
  }
};

// Meetings are deleted as a list; the whole list makes one line of the journal, which lets a test
// see that one call was made and in which order the numbers came.
class TSessionsRencontreEssai : public TDouble, public TNonApplicable_IServiceSessionRencontre {
 public:
  TS_CLASSE(TSessionsRencontreEssai, TDouble)
  TS_INTERFACES(IServiceSessionRencontre)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ASessions,
                                   const TypeOptionOperationTableau& AOption) override {
    std::string s = "SessionRencontre.SupprimerTableau";
    for (uint32_t n : ASessions) s += " " + N(n);
    // The suffix records the option: " continuer" when an error on one meeting must not stop the
    // others.
    J->Noter(s + (AOption == OOT_ContinuerSiErreur ? " continuer" : ""));
    for (uint32_t n : ASessions) B->XiSessionRencontre()->Supprimer(n);
    return {};
  }
};

class TSessionsDeStageEssai : public TDouble, public TNonApplicable_IServiceSessionDeStage {
 public:
  TS_CLASSE(TSessionsDeStageEssai, TDouble)
  TS_INTERFACES(IServiceSessionDeStage)
  using TDouble::TDouble;
  // The given list replaces the old one: the session's intervals are all deleted, then created
  // anew. A caller that passed only the changed interval would lose the others.
  void ModifierDates(uint32_t n, const std::vector<TypeIntervalDateTime>& ADates) override {
    J->Noter("SessionDeStage.ModifierDates " + N(n) + Intervalles(ADates));
    TXiDatesSession* t = B->XiDatesSession();
    for (uint32_t d : t->ListerParSession(n)) t->Supprimer(d);
    for (const TypeIntervalDateTime& i : ADates) {
      TypeDatesSession d;
      t->InitialiserArticle(&d);
      d.NumeroSession = n;
      d.DateDebut = i.DateDebut;
      d.DateFin = i.DateFin;
      t->CreerArticle(d);
    }
  }
};

class TStagesEssai : public TDouble, public TNonApplicable_IServiceStage {
 public:
  TS_CLASSE(TStagesEssai, TDouble)
  TS_INTERFACES(IServiceStage)
  using TDouble::TDouble;
  void ModifierDates(uint32_t n, const std::vector<TypeIntervalDateTime>& ADates,
                     TDateTime AReference) override {
    // The reference date is written by std::to_string as a number with six decimals, hence the
    // "ref 0.000000" expected in the tests.
    J->Noter("Stage.ModifierDates " + N(n) + Intervalles(ADates) + " ref " +
             std::to_string(AReference.Valeur));
    TXiDatesStage* t = B->XiDatesStage();
    for (uint32_t d : t->ListerParStage(n))
      if (AReference.Valeur == 0 || t->Article(d).DateDebut.Valeur >= AReference.Valeur)
        t->Supprimer(d);
    for (const TypeIntervalDateTime& i : ADates) {
      TypeDatesStage d;
      t->InitialiserArticle(&d);
      d.NumeroStage = n;
      d.DateDebut = i.DateDebut;
      d.DateFin = i.DateFin;
      t->CreerArticle(d);
    }
  }
};

// Lateness: a place already held by another lateness of the pupil refused,
// as the table's index would.
class TRetardsEssai : public TDouble, public TNonApplicable_IServiceRetard {
 public:
  TS_CLASSE(TRetardsEssai, TDouble)
  TS_INTERFACES(IServiceRetard)
  using TDouble::TDouble;
  void ModifierPlace(uint32_t n, uint32_t APlace) override {
    // Noted with the place asked for, so a test can refuse one precise move: the same lateness
    // could still be written at another place.
    J->Noter("Retard.ModifierPlace " + N(n) + " " + N(APlace));
    TXiRetard* t = B->XiRetard();
    TypeRetard r = t->Article(n);
    // The place must be free among the other lateness records of the same pupil. This makes the
    // order of the moves matter: a row can only take a place once its holder has left it.
    for (uint32_t x : t->GetNumerosArticles())
      if (x != n && t->Article(x).NumeroEleve == r.NumeroEleve && t->Article(x).Place == APlace)
        throw Exception(u"place déjà prise");
    r.Place = APlace;
    t->Modifier(n, r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Retard.Supprimer " + N(n));
    B->XiRetard()->Supprimer(n);
  }
};

class TPunitionsEssai : public TDouble, public TNonApplicable_IServicePunition {
 public:
  TS_CLASSE(TPunitionsEssai, TDouble)
  TS_INTERFACES(IServicePunition)
  using TDouble::TDouble;
  void ModifierPlaceDemandee(uint32_t n, uint32_t APlace) override {
    J->Noter("Punition.ModifierPlaceDemandee " + N(n) + " " + N(APlace));
    // Works on a copy and changes the requested place alone. Unlike lateness, no check is made for
    // a place already taken.
    TypePunition p = B->XiPunition()->Article(n);
    p.PlaceDemandee = APlace;
    B->XiPunition()->Modifier(n, p);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Punition.Supprimer " + N(n));
    B->XiPunition()->Supprimer(n);
  }
};

class TDispensesEssai : public TDouble, public TNonApplicable_IServiceDispense {
 public:
  TS_CLASSE(TDispensesEssai, TDouble)
  TS_INTERFACES(IServiceDispense)
  using TDouble::TDouble;
  void Modifier(uint32_t n, TypeDispense& d) override {
    // Both dates are noted, including the one that did not change, so a test sees which end was
    // moved.
    J->Noter("Dispense.Modifier " + N(n) + " " + JJ(d.DateDebut) + " " + JJ(d.DateFin));
    B->XiDispense()->Modifier(n, d);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Dispense.Supprimer " + N(n));
    B->XiDispense()->Supprimer(n);
  }
};

class TTravauxEssai : public TDouble, public TNonApplicable_IServiceTravailAFaire {
 public:
  TS_CLASSE(TTravauxEssai, TDouble)
  TS_INTERFACES(IServiceTravailAFaire)
  using TDouble::TDouble;
  void Supprimer(uint32_t n, bool AFichier) override {
    // The suffix shows that the attached file was to be deleted with the homework.
    J->Noter("TravailAFaire.Supprimer " + N(n) + (AFichier ? " avec fichier" : ""));
    B->XiTravailAFaire()->Supprimer(n);
  }
};

// Text-book entries: each number in RefusUneFois refused on its first call.
class TCahiersEssai : public TDouble, public TNonApplicable_IServiceCahierDeTexte {
 public:
  TS_CLASSE(TCahiersEssai, TDouble)
  TS_INTERFACES(IServiceCahierDeTexte)
  using TDouble::TDouble;
  // Static, so a test can fill it without holding the service that the base uses. It outlives a
  // test for the same reason, and the fixture empties it.
  static std::set<uint32_t>& RefusUneFois() {
    static std::set<uint32_t> r;
    return r;
  }
  void ModifierDomaineSurModificationPremierLundi(uint32_t n, int32_t ADecalage,
                                                  const TypeDomaine& AAnnee) override {
    J->Noter("CahierDeTexte.Decaler " + N(n) + " " + std::to_string(ADecalage) +
             (AAnnee.EstVide() ? " sans annee" : ""));
    // erase returns 1 the first time and 0 afterwards: the first call for the number is refused,
    // the next one passes. Echecs, by contrast, refuses each time. The weeks themselves are not
    // changed in the table.
    if (RefusUneFois().erase(n)) throw Exception(u"refusé une fois");
  }
};

class TDevoirsEssai : public TDouble, public TNonApplicable_IServiceDevoir {
 public:
  TS_CLASSE(TDevoirsEssai, TDouble)
  TS_INTERFACES(IServiceDevoir)
  using TDouble::TDouble;
  // Noted without a write: the test keeps its old date in the table, so the journal is what shows
  // the new one.
  void ModifierDate(uint32_t n, TDateTime ADate) override {
    J->Noter("Devoir.ModifierDate " + N(n) + " " + JJ(ADate));
  }
};

class TEvaluationsEssai : public TDouble, public TNonApplicable_IServiceEvaluation {
 public:
  TS_CLASSE(TEvaluationsEssai, TDouble)
  TS_INTERFACES(IServiceEvaluation)
  using TDouble::TDouble;
  // As for tests, only the journal shows the new date.
  void ModifierDateValidation(uint32_t n, TDateTime ADate) override {
    J->Noter("Evaluation.ModifierDateValidation " + N(n) + " " + JJ(ADate));
  }
};

// The three deletions of school-life records before the year: the list
// noted and deleted; a list named in Echecs gives an error result, as the
// services do when asked to cancel on error.
template <class I, class NA, class X, X* (TBaseXiSco::*ATable)() const>
class TSuppressionsEssai : public TDouble, public NA {
 public:
  TS_CLASSE(TSuppressionsEssai, TDouble)
  TS_INTERFACES(I)
  TSuppressionsEssai(TBaseXiSco* ABase, essai_structure::TJournal* AJournal, const char* ANom)
      : TDouble(ABase, AJournal), FNom(ANom) {}
  // Shared by meals, boarding absences and infirmary visits. The template takes the service's
  // interface, its base of unused methods, the table's type and the accessor to the table.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau& AOption) override {
    std::string s = FNom + ".SupprimerTableau";
    for (uint32_t n : l) s += " " + N(n);
    if (AOption == OOT_AnnulerSiErreur) s += " annuler";
    // Checked here, before noting: Noter would raise an exception for a listed text, whereas this
    // failure has to come back as a result, with nothing deleted.
    if (J->Echecs.contains(s)) {
      // The added suffix makes the text differ from the one listed in Echecs, so noting it does
      // not raise.
      J->Noter(s + " (erreur)");
      return IPtr<IResultat>(Nouveau<TResultatBaseModificationElementParDefautImpossible>());
    }
    J->Noter(s);
    // ATable is a pointer to a member function, called on the base to reach the table of this
    // instance.
    for (uint32_t n : l) (B->*ATable)()->Supprimer(n);
    return {};
  }

 private:
  // First word of each note, such as "Repas"; it tells the three instances apart in the one
  // journal.
  std::string FNom;
};
using TRepasEssai = TSuppressionsEssai<IServiceAbsenceRepas, TNonApplicable_IServiceAbsenceRepas,
                                       TXiAbsenceRepas, &TBaseXiSco::XiAbsenceRepas>;
using TInternatEssai =
    TSuppressionsEssai<IServiceAbsenceInternat, TNonApplicable_IServiceAbsenceInternat,
                       TXiAbsenceInternat, &TBaseXiSco::XiAbsenceInternat>;
using TInfirmerieEssai =
    TSuppressionsEssai<IServicePassageInfirmerie, TNonApplicable_IServicePassageInfirmerie,
                       TXiPassageInfirmerie, &TBaseXiSco::XiPassageInfirmerie>;

class TAbsencesRessourceEssai : public TDouble, public TNonApplicable_IServiceAbsenceRessource {
 public:
  TS_CLASSE(TAbsencesRessourceEssai, TDouble)
  TS_INTERFACES(IServiceAbsenceRessource)
  using TDouble::TDouble;
  void ModifierLesPlaces(uint32_t n, uint32_t ADebut, uint32_t AFin) override {
    // Both places are noted as given, so the tests check the shift and the clipping together.
    J->Noter("AbsenceRessource.ModifierLesPlaces " + N(n) + " " + N(ADebut) + " " + N(AFin));
    TypeAbsenceRessource a = B->XiAbsenceRessource()->Article(n);
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    B->XiAbsenceRessource()->Modifier(n, a);
  }
  void TraiterSuppression(uint32_t n, bool AStandard, bool ALies, bool AAccompagnateurs) override {
    // The three flags are written as digits side by side: "000" when none is set, which is what a
    // move expects in order to keep the substitutes.
    J->Noter("AbsenceRessource.TraiterSuppression " + N(n) + " " + N(AStandard) + N(ALies) +
             N(AAccompagnateurs));
    B->XiAbsenceRessource()->Supprimer(n);
  }
};

// The arrangements' services: a substitute taken away with its relations,
// deletions written in their tables.
class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  // Lock and unlock only leave a trace in the journal; nothing is held.
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Deverrouiller"); }
  bool EnleverDomaineSubstitutSaufVerrouille(uint32_t n, const TypeDomaine&, uint32_t) override {
    J->Noter("Substitut.Enlever " + N(n));
    // The relations go before the course they refer to, so that none is left pointing at a deleted
    // course. True tells the caller that the substitute was taken away.
    for (uint32_t r : B->XiRelationCoursSubstitut()->ListerRelationsDuCoursSubstitut(n))
      B->XiRelationCoursSubstitut()->Supprimer(r);
    B->XiCours()->Supprimer(n);
    return true;
  }
  void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
      TDateTime ADebut, TDateTime AFin, const TypeCausesAnnulationCours& ACauses) override {
    J->Noter(
        "Substitut.SupprimerEntre " + JJ(ADebut) + " " + JJ(AFin) +
        (ACauses.Contient(cacAbsence) && ACauses.Contient(cacManuelle) ? " absence manuelle" : ""));
  }
};

class TAnnulationsEssai : public TDouble, public TNonApplicable_IServiceAnnulationCoursDirect {
 public:
  TS_CLASSE(TAnnulationsEssai, TDouble)
  TS_INTERFACES(IServiceAnnulationCoursDirect)
  using TDouble::TDouble;
  // Noting comes first, so a refusal asked for by a test leaves the cancellation in the table.
  void Supprimer(uint32_t n) override {
    J->Noter("Annulation.Supprimer " + N(n));
    B->XiAnnulationCours()->Supprimer(n);
  }
};

class TEtiquettesEssai : public TDouble, public TNonApplicable_IServiceRelationCoursEtiquette {
 public:
  TS_CLASSE(TEtiquettesEssai, TDouble)
  TS_INTERFACES(IServiceRelationCoursEtiquette)
  using TDouble::TDouble;
  void Supprimer(uint32_t n) override {
    J->Noter("Etiquette.Supprimer " + N(n));
    B->XiRelationCoursEtiquette()->Supprimer(n);
  }
};

class TDemandesEssai : public TDouble, public TNonApplicable_IServiceInfosDemandeRemplacement {
 public:
  TS_CLASSE(TDemandesEssai, TDouble)
  TS_INTERFACES(IServiceInfosDemandeRemplacement)
  using TDouble::TDouble;
  void ModifierSurModele(uint32_t n, TypeInfosDemandeRemplacement& x) override {
    // The week is the one already in the record, that is, the week after the shift.
    J->Noter("Demande.ModifierSurModele " + N(n) + " " + N(x.SemaineRemplacement));
    B->XiInfosDemandeRemplacement()->Modifier(n, x);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Demande.Supprimer " + N(n));
    B->XiInfosDemandeRemplacement()->Supprimer(n);
  }
};

// A year of 40 weeks from Monday J(0), weeks starting on Monday.
class AnneeEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    // The refusals are static and survive a test that stopped early, so they are emptied at the
    // start as well as at the end.
    TCoursEssai::Refuses().clear();
    // The doubles are all in the proxies before the services under test are created, so those find
    // the doubles in their place.
    InscrireDouble<IServiceCours, TCoursEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceCoursBasNiveau, TCoursBasNiveauEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceDisponibilite, TDisponibilitesEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceAbsenceEleve, TAbsencesEleveEssai>(&E.Proxies, &*E.Base, &E.Journal);
    SubstituerDouble<IServiceSessionConseil, TSessionsConseilEssai>(&E.Proxies, &*E.Base,
                                                                    &E.Journal);
    SubstituerDouble<IServiceSessionRencontre, TSessionsRencontreEssai>(&E.Proxies, &*E.Base,
                                                                        &E.Journal);
    SubstituerDouble<IServiceSessionDeStage, TSessionsDeStageEssai>(&E.Proxies, &*E.Base,
                                                                    &E.Journal);
    SubstituerDouble<IServiceStage, TStagesEssai>(&E.Proxies, &*E.Base, &E.Journal);
    SubstituerDouble<IServiceRetard, TRetardsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    SubstituerDouble<IServicePunition, TPunitionsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    SubstituerDouble<IServiceDispense, TDispensesEssai>(&E.Proxies, &*E.Base, &E.Journal);
    SubstituerDouble<IServiceTravailAFaire, TTravauxEssai>(&E.Proxies, &*E.Base, &E.Journal);
    SubstituerDouble<IServiceCahierDeTexte, TCahiersEssai>(&E.Proxies, &*E.Base, &E.Journal);
    SubstituerDouble<IServiceAbsenceRessource, TAbsencesRessourceEssai>(&E.Proxies, &*E.Base,
                                                                        &E.Journal);
    SubstituerDouble<IServiceSubstitut, TSubstitutsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    SubstituerDouble<IServiceAnnulationCoursDirect, TAnnulationsEssai>(&E.Proxies, &*E.Base,
                                                                       &E.Journal);
    SubstituerDouble<IServiceRelationCoursEtiquette, TEtiquettesEssai>(&E.Proxies, &*E.Base,
                                                                       &E.Journal);
    SubstituerDouble<IServiceInfosDemandeRemplacement, TDemandesEssai>(&E.Proxies, &*E.Base,
                                                                       &E.Journal);
    SubstituerDouble<IServiceDevoir, TDevoirsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    SubstituerDouble<IServiceEvaluation, TEvaluationsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    // These three take a name as a third argument, so they are built here and set through the
    // fixture's own Substituer.
    Substituer<IServiceAbsenceRepas>(Nouveau<TRepasEssai>(&*E.Base, &E.Journal, "Repas"));
    Substituer<IServiceAbsenceInternat>(Nouveau<TInternatEssai>(&*E.Base, &E.Journal, "Internat"));
    Substituer<IServicePassageInfirmerie>(
        Nouveau<TInfirmerieEssai>(&*E.Base, &E.Journal, "Infirmerie"));
    TCahiersEssai::RefusUneFois().clear();
    CreerServicesParametres(&E.Proxies, nullptr, &*E.Base);
    // The pupils' layer is above this one: each pupil is noted.
    DefinirRattachementEleveAnnee([](TBaseXiSco*, uint32_t, bool, TDateTime, TDateTime, TDateTime,
                                     TDateTime) { return std::vector<TypePartieAvecDates>(); });
    // 2 stands for Monday, so J(0) starts week 1 and place 0 is the first place of that day. A
    // year starting on Wednesday J(9) has its week 1 on J(7).
    E.Base->ParametresGrille()->SetPremierJourSemaine(2);
    Y()->SetPremiereDate(J(0));
    Y()->SetDerniereDate(L0);
    Y()->SetAnneeScolaire(u"2025-2026");
    // The set of all weeks reaches 52 although the year has 40, which is why a domain of S(1, 52)
    // is accepted later as not being out of the year.
    Y()->SetDomaineFrequence(int32_t(TypeFrequencePlace::H), S(1, 52));
    // The listener is subscribed last, so nothing done while the base is being prepared is
    // counted.
    E.Base->GestionnaireInvocateurs()->GetInvocateurMultipleType<INotifieurCSAnnee>()->Abonner(
        IPtr<INotifieurCSAnnee>(Ecoute.get()));
    E.Base->GestionnaireInvocateurs()->GetInvocateurMultipleType<INotifieurCSCache>()->Abonner(
        IPtr<INotifieurCSCache>(Ecoute.get()));
  }
  void TearDown() override {
    TCoursEssai::Refuses().clear();
    // This function is global, not part of the base: left in place, it would still act in the
    // tests that follow.
    DefinirRattachementEleveAnnee(nullptr);
  }

  template <class I, class S>
  void Substituer(IPtr<S> AService) {
    // Puts an already built service behind a new proxy and gives that proxy to the list in place
    // of the one held for the interface.
    IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
    p->SetService(IPtr<IInterface>(AService.get()));
    E.Proxies.SetProxy(I::IID, p);
  }
  TParametresAnnee* Y() { return E.Base->ParametresAnnee(); }
  IPtr<IServiceParametresAnnee> Service() { return E.Service<IServiceParametresAnnee>(); }
  // Calls the full move with its most used arguments. The order differs from the service's:
  // AForcer is the service's third argument and ASansNotification its last one, while the two
  // flags between them stay false. What comes back is the pupils that could not be attached.
  std::vector<TypePartiesAvecDatesDEleve> Deplacer(TDateTime F, TDateTime L,
                                                   bool ASansNotification = false,
                                                   bool AForcer = false) {
    std::vector<TypePartiesAvecDatesDEleve> LEnErreur;
    Service()->AffecterPremiereDateEtDerniere(F, L, AForcer, false, false, ASansNotification,
                                              LEnErreur);
    return LEnErreur;
  }
  // The entries of the journal of base operations, as (operation, result).
  std::vector<std::pair<int, int>> EntreesJournal() {
    std::vector<std::pair<int, int>> r;
    TXiInformationBase* t = E.Base->XiInformationBase();
    // The rows are read in the order in which the table lists their numbers; the expected lists
    // are compared in that order.
    for (uint32_t n : t->GetNumerosArticles())
      r.push_back({int(t->Article(n).Operation), int(t->Article(n).ResultatOperation)});
    return r;
  }
  uint32_t Cours(const TypeDomaine& APotentiel) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    // A placed course whose possible weeks and actual weeks are the same at the start, so that
    // both can be followed through a move.
    c.DomainePotentiel = c.DomaineCours = APotentiel;
    c.Etat = TypeEtatCours::Pose;
    c.Periode = TypeGenrePeriode::SemaineAB;
    const uint32_t n = E.Refs.Creer(E.Base->XiCours(), c);
    // Read again before the second write, so that the row keeps whatever its creation put in it.
    E.Base->XiCours()->LireExistant(n, c);
    // The course is its own parent. Its number is only known once it exists, hence the creation
    // followed by a change.
    c.NumeroCoursPere = n;
    E.Base->XiCours()->Modifier(n, c);
    return n;
  }
  uint32_t Absence(uint32_t ADebut, uint32_t AFin) {
    // Written straight to the table, so creating the absence leaves no trace in the journal and is
    // not refused. Absences made here share a pupil, which is what lets them collide.
    TypeAbsenceEleve a = AbsenceValideEssai(&*E.Base);
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return E.Base->XiAbsenceEleve()->CreerArticle(a);
  }
  TypeAbsenceEleve Lue(uint32_t n) { return E.Base->XiAbsenceEleve()->Article(n); }
  uint32_t PlacesParJour() { return E.Base->ParametresGrille()->GetPlacesParJour(); }
  // Gives the text of the exception, or "(rien)" when the call passes, so a missing refusal shows
  // up as a readable difference.
  std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& e) {
      return VersUtf8(e.Message());
    }
    return "(rien)";
  }

  TEcoleEssai E;
  // Declared after E, whose base it works on; the members are built in this order and destroyed in
  // the reverse one.
  TTransactionsEcoleEssai T{E};
  IPtr<TEcouteAnnee> Ecoute = Nouveau<TEcouteAnnee>();
  // Day 39 * 7 + 4 = 277, the Friday of week 40. A move by one week ends on J(284), or on J(270)
  // when it goes the other way.
  const TDateTime L0 = J(39 * 7 + 4);
};

// Setting a date on the wrong side of the other swaps the two: the start set to day 30 with the
// end at 20 gives 20 and 30; the end then set to day 5 gives 5 and 20.
TEST_F(AnneeEssai, LesDatesDeNotationGardentLeurOrdre) {
  Y()->SetDateNotationDebut(J(10));
  Y()->SetDateNotationFin(J(20));
  Service()->ModifierDateNotationDebut(J(30));
  EXPECT_EQ(Y()->GetDateNotationDebut().Valeur, J(20).Valeur);
  EXPECT_EQ(Y()->GetDateNotationFin().Valeur, J(30).Valeur);
  Service()->ModifierDateNotationFin(J(5));
  EXPECT_EQ(Y()->GetDateNotationDebut().Valeur, J(5).Valeur);
  EXPECT_EQ(Y()->GetDateNotationFin().Valeur, J(20).Valeur);
}

TEST_F(AnneeEssai, LePremierJourDeplaceRemetLesPeriodesOfficielles) {
  using enum TypePeriodeNotationOfficielle;
  Service()->ModifierPremiereEtDerniereDate(J(7), TDateTime(L0.Valeur + 7));
  const double F = J(7).Valeur, L = L0.Valeur + 7;
  // Whole days: from J(7) to J(284) there are 277 days, so Q is 277 / 4 = 69 and S2 is 277 / 2 =
  // 138. The integer division comes before the conversion back to double.
  const double Q = double(int64_t(L - F) / 4), S2 = double(int64_t(L - F) / 2);
  EXPECT_EQ(Y()->GetDateNotationDebut().Valeur, F);
  EXPECT_EQ(Y()->GetDateNotationFin().Valeur, L);
  EXPECT_EQ(Y()->GetDateFinPeriodeNotation(PremierTrimestre).Valeur, F + Q);
  EXPECT_EQ(Y()->GetDateFinPeriodeNotation(SecondTrimestre).Valeur, F + 2 * Q);
  EXPECT_EQ(Y()->GetDateFinPeriodeNotation(TroisiemeTrimestre).Valeur, L);
  // The third term and the grading end reach the last day itself, not F + 3 * Q, so the days lost
  // by the division fall in the last term.
  EXPECT_EQ(Y()->GetDateFinPeriodeNotation(PremierSemestre).Valeur, F + S2);
  EXPECT_EQ(Ecoute->Dates, 1);
  // The same dates again announce nothing.
  Service()->ModifierPremiereEtDerniereDate(J(7), TDateTime(L0.Valeur + 7));
  EXPECT_EQ(Ecoute->Dates, 1);
}

// J(0) to J(364) is 365 days and touches a 53rd week, one more than a year may have. The simple
// change of dates and the full move must refuse it, and the reversed dates, with the same
// messages.
TEST_F(AnneeEssai, UneAnneeInverseeOuTropLongueEstRefuseeSansRienEcrire) {
  const std::vector<uint8_t> LAvant = Enregistrer(&*E.Base, "annee-avant-refus");
  struct TCas {
    TDateTime F, L;
    const char* Message;
  } const LCas[] = {
      {J(10), J(9), "Date de début d'année postérieure à la date de fin d'année"},
      {J(0), J(52 * 7), "Plage de dates pour l'année scolaire trop grande"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Message);
    EXPECT_EQ(Message([&] { Service()->ModifierPremiereEtDerniereDate(c.F, c.L); }), c.Message);
    // Compared after the simple change only: this call leaves no entry in the journal of
    // operations, whereas the refused moves below each add one and would make the image differ.
    EXPECT_EQ(Enregistrer(&*E.Base, "annee-apres-refus"), LAvant);
  }
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Message);
    EXPECT_EQ(Message([&] { Deplacer(c.F, c.L); }), c.Message);
  }
  EXPECT_EQ(Y()->GetPremiereDate().Valeur, J(0).Valeur);
  EXPECT_EQ(Y()->GetDerniereDate().Valeur, L0.Valeur);
  // Each failed move leaves its failure entry, and nothing else.
  const std::pair<int, int> LEchec{int(IBO_ModificationAnneeScolaire), int(IBR_Echec)};
  EXPECT_EQ(EntreesJournal(), (std::vector<std::pair<int, int>>{LEchec, LEchec}));
  EXPECT_EQ(Ecoute->Dates, 0);
  EXPECT_EQ(Ecoute->Chamboulements, 0);
}

// Week 1 now starts on J(7), so what was week 5 is week 4, and the course on weeks 5 to 9 moves to
// 4 to 8. It keeps its real days; only the numbering changes.
TEST_F(AnneeEssai, UneSemainePlusTardLesCoursSuivent) {
  const uint32_t c = Cours(S(5, 9));
  // The third argument is set: with it the successful move writes its entry in the journal of
  // operations, which the next test shows to be absent without it. The empty list means that no
  // pupil was in error.
  EXPECT_TRUE(Deplacer(J(7), TDateTime(L0.Valeur + 7), true).empty());
  EXPECT_EQ(Y()->GetPremiereDate().Valeur, J(7).Valeur);
  EXPECT_EQ(E.Base->XiCours()->Article(c).DomainePotentiel, S(4, 8));
  // Within one calendar year's change: the label stays.
  EXPECT_EQ(Y()->GetAnneeScolaire(), u"2025-2026");
  EXPECT_EQ(Ecoute->Dates, 1);
  EXPECT_EQ(Ecoute->Chamboulements, 1);
  EXPECT_EQ(EntreesJournal(),
            (std::vector<std::pair<int, int>>{{int(IBO_ModificationAnneeScolaire), int(IBR_Ok)}}));
  // Compaction and violations switched off for the move and given back.
  EXPECT_EQ(E.Journal.De("Cours.SuspendreCompactage").size(), 1u);
  EXPECT_EQ(E.Journal.De("Cours.ReprendreCompactage").size(), 1u);
  // A first Monday one week later is noted as a shift of 1, and once only.
  EXPECT_EQ(E.Journal.De("Disponibilite.MAJ"), std::vector<std::string>{"Disponibilite.MAJ 1"});
}

// Moving to the dates already held changes no week and announces no new dates, yet the upheaval is
// still announced.
TEST_F(AnneeEssai, LesMemesDatesNeDeplacentRienMaisChamboulentLaBase) {
  const uint32_t c = Cours(S(5, 9));
  Deplacer(J(0), L0);
  EXPECT_EQ(E.Base->XiCours()->Article(c).DomainePotentiel, S(5, 9));
  EXPECT_EQ(Ecoute->Dates, 0);
  EXPECT_EQ(Ecoute->Chamboulements, 1);
  // Without the flag no success entry.
  EXPECT_TRUE(EntreesJournal().empty());
}

TEST_F(AnneeEssai, UnLibelleForceOuUneAnneeCivileNouvelle) {
  Deplacer(J(0), L0, false, true);
  EXPECT_EQ(Y()->GetAnneeScolaire(), u"2025-2026");
  // J(130) falls in January and day 280 in June of the same calendar year, so the label holds one
  // year and not two.
  Deplacer(J(130), TDateTime(J(130).Valeur + 150));
  EXPECT_EQ(Y()->GetAnneeScolaire(), u"2026");
}

TEST_F(AnneeEssai, UnEchecRendLaBaseOctetPourOctet) {
  Cours(S(5, 9));
  Cours(S(1, 1));
  const std::vector<uint8_t> LAvant = Enregistrer(&*E.Base, "annee-avant-echec");
  // The failure is placed on the availabilities, a call that can be reached after other data has
  // been changed, so there is something to undo.
  E.Journal.Echecs = {"Disponibilite.MAJ 1"};
  EXPECT_EQ(Message([&] { Deplacer(J(7), TDateTime(L0.Valeur + 7), true); }),
            "refusé par le double");
  std::vector<uint8_t> LApres = Enregistrer(&*E.Base, "annee-apres-echec");
  // The failure entry was written after the rollback; without it the base
  // is the one saved before.
  const std::pair<int, int> LEchec{int(IBO_ModificationAnneeScolaire), int(IBR_Echec)};
  EXPECT_EQ(EntreesJournal(), (std::vector<std::pair<int, int>>{LEchec}));
  // Only the journal of operations is emptied; its failure entry is the one expected difference
  // from the saved image.
  E.Base->XiInformationBase()->Vider();
  LApres = Enregistrer(&*E.Base, "annee-apres-echec");
  EXPECT_EQ(LApres, LAvant);
  // The compaction suspended for the move is given back on the path of failure too; otherwise it
  // would stay off after a refused move.
  EXPECT_EQ(E.Journal.De("Cours.ReprendreCompactage").size(), 1u);
  EXPECT_EQ(Ecoute->Dates, 0);
  EXPECT_EQ(Ecoute->Chamboulements, 0);
  // The same move without the failure: the image sees it.
  E.Journal.Echecs.clear();
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  // A control on the method itself: if the image did not change after a real move, its being equal
  // after the failure would prove nothing.
  EXPECT_NE(Enregistrer(&*E.Base, "annee-apres-succes"), LAvant);
  EXPECT_EQ(Ecoute->Dates, 1);
}

TEST_F(AnneeEssai, LesAbsencesSuiventLePremierJour) {
  // p is the number of places in a day and w that in a week; a place counts from the first day of
  // week 1, so one week later each place loses w.
  const uint32_t p = PlacesParJour(), w = 7 * p;
  const uint32_t LDedans = Absence(3 * w, 3 * w + 5);
  const uint32_t LOuverte = Absence(3 * w + 10, CPlaceFinAbsenceOuverte);
  // Starts 3 places before the new first day and ends 2 days into it: after the shift that is -3
  // to 2 * p, and the start is brought up to 0.
  const uint32_t LCoupee = Absence(w - 3, w + 2 * p);
  // Places 2 to 5 lie wholly on the old first day, before the new year, so the absence is deleted
  // and not clipped.
  const uint32_t LAvant = Absence(2, 5);
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  EXPECT_EQ(Lue(LDedans).PlaceDebut, 2 * w);
  EXPECT_EQ(Lue(LDedans).PlaceFin, 2 * w + 5);
  EXPECT_EQ(Lue(LOuverte).PlaceDebut, 2 * w + 10);
  // The open end is a marker and not a place; subtracting a week from it would turn the absence
  // into a closed one.
  EXPECT_EQ(Lue(LOuverte).PlaceFin, CPlaceFinAbsenceOuverte);
  // Week 1 now starts on J(7): the year's first place is 0.
  EXPECT_EQ(Lue(LCoupee).PlaceDebut, 0u);
  EXPECT_EQ(Lue(LCoupee).PlaceFin, 2 * p);
  EXPECT_FALSE(E.Base->XiAbsenceEleve()->ArticleExiste(LAvant));
}

// A week earlier every place moves up a week: the first absence would
// take the second's start until the second has moved; the next round
// writes it.
TEST_F(AnneeEssai, UneAbsenceRefuseeEstReprisePuisEcrite) {
  const uint32_t w = 7 * PlacesParJour();
  const uint32_t a = Absence(10 * w, 10 * w + 3);
  const uint32_t b = Absence(11 * w, 11 * w + 3);
  // Places go up by w: the first absence aims at 11 * w, still held by the second, and is refused;
  // the second goes to 12 * w; the next round then writes the first.
  Deplacer(J(-7), TDateTime(L0.Valeur - 7));
  EXPECT_EQ(Lue(a).PlaceDebut, 11 * w);
  EXPECT_EQ(Lue(b).PlaceDebut, 12 * w);
  // Two calls for the first absence: the one refused and the one that passed.
  EXPECT_EQ(E.Journal.De("AbsenceEleve.Modifier " + std::to_string(a)).size(), 2u);
}

// A refusal that no round gets past ends the rounds: the move fails and
// the base is as it was.
TEST_F(AnneeEssai, DesToursSansProgresEchouentEtRendentLaBase) {
  const uint32_t w = 7 * PlacesParJour();
  Cours(S(5, 9));
  const uint32_t a = Absence(10 * w, 10 * w + 3);
  // This one moves without trouble, so the first round makes some progress and a second one is
  // tried. That round writes nothing more and ends the attempts, hence the 2 calls counted below.
  Absence(12 * w, 12 * w + 3);
  const std::vector<uint8_t> LAvant = Enregistrer(&*E.Base, "annee-avant-tours");
  E.Journal.Echecs = {"AbsenceEleve.Modifier " + std::to_string(a)};
  EXPECT_EQ(Message([&] { Deplacer(J(7), TDateTime(L0.Valeur + 7), true); }),
            "refusé par le double");
  EXPECT_EQ(E.Journal.De("AbsenceEleve.Modifier " + std::to_string(a)).size(), 2u);
  const std::pair<int, int> LEchec{int(IBO_ModificationAnneeScolaire), int(IBR_Echec)};
  EXPECT_EQ(EntreesJournal(), (std::vector<std::pair<int, int>>{LEchec}));
  E.Base->XiInformationBase()->Vider();
  EXPECT_EQ(Enregistrer(&*E.Base, "annee-apres-tours"), LAvant);
  EXPECT_EQ(Ecoute->Dates + Ecoute->Chamboulements, 0);
}

// A year that shares no day with the old one: the courses carried to its
// numbering, the old year's absences purged, the council sessions outside
// it deleted, in the move's one transaction.
TEST_F(AnneeEssai, UneAnneeDisjointeEstPurgee) {
  // The frequencies service is created here through its registration, found by name. The other
  // tests do without it; a year with other weeks is what calls for it.
  for (const TServiceInscrit* i : ServicesInscrits())
    if (i->Nom == u"TServiceGestionFrequences") i->Fabrique(&E.Proxies, nullptr, &*E.Base);
  const uint32_t c = Cours(S(5, 9));
  // The whole second day of the old year, from its first place to its last.
  const uint32_t a = Absence(PlacesParJour(), 2 * PlacesParJour() - 1);
  TypeSessionConseil k;
  E.Base->XiSessionConseil()->InitialiserArticle(&k);
  k.Libelle = u"T1";
  k.DateDebut = J(30);
  k.DateFin = J(32);
  const uint32_t LSession = E.Refs.Creer(E.Base->XiSessionConseil(), k);
  // The new year starts 52 weeks after the old one, on J(364), and has 40 weeks again, up to
  // J(641); the old one ended on J(277).
  const TDateTime F(J(364)), L(J(364 + 39 * 7 + 4));

  // A deletion of the purge refused: the whole move is undone.
  const std::vector<uint8_t> LAvant = Enregistrer(&*E.Base, "annee-avant-purge");
  // The refusal falls in the purge, so the changes already made by the move have to be undone with
  // it.
  E.Journal.Echecs = {"AbsenceEleve.Supprimer " + std::to_string(a)};
  EXPECT_EQ(Message([&] { Deplacer(F, L, true); }), "refusé par le double");
  const std::pair<int, int> LEchec{int(IBO_ModificationAnneeScolaire), int(IBR_Echec)};
  EXPECT_EQ(EntreesJournal(), (std::vector<std::pair<int, int>>{LEchec}));
  E.Base->XiInformationBase()->Vider();
  EXPECT_EQ(Enregistrer(&*E.Base, "annee-apres-purge"), LAvant);
  EXPECT_EQ(Ecoute->Dates + Ecoute->Chamboulements, 0);

  E.Journal.Echecs.clear();
  Deplacer(F, L);
  EXPECT_EQ(Y()->GetPremiereDate().Valeur, F.Valeur);
  EXPECT_EQ(Y()->GetDerniereDate().Valeur, L.Valeur);
  EXPECT_FALSE(E.Base->XiAbsenceEleve()->ArticleExiste(a));
  EXPECT_FALSE(E.Base->XiSessionConseil()->ArticleExiste(LSession));
  // Two equal lines because the journal of calls was not emptied between the refused move and the
  // one that passed: each noted 40 weeks, new and old.
  EXPECT_EQ(E.Journal.De("Disponibilite.Annee"),
            (std::vector<std::string>{"Disponibilite.Annee 40 40", "Disponibilite.Annee 40 40"}));
  ASSERT_TRUE(E.Base->XiCours()->ArticleExiste(c));
  // The course is carried over and not purged: it must still have weeks in the new numbering.
  EXPECT_FALSE(E.Base->XiCours()->Article(c).DomainePotentiel.EstVide());
  EXPECT_EQ(Ecoute->Chamboulements, 1);
}

TEST_F(AnneeEssai, LaPremiereDateSeule) {
  // Wednesday J(9): week 1 starts on Monday J(7).
  std::vector<TypePartiesAvecDatesDEleve> LEnErreur;
  IPtr<IResultat> r =
      Service()->AffecterPremiereDate(J(9), true, false, false, false, false, LEnErreur);
  EXPECT_FALSE(r);
  EXPECT_EQ(Y()->GetPremiereDate().Valeur, J(9).Valeur);
  EXPECT_EQ(Y()->GetDerniereDate().Valeur, J(7 + 363).Valeur);
  // Not asked and within the year: the last date stays.
  EXPECT_EQ(DerniereDateAvecPremiere(J(9), L0, L0, false, 2).Valeur, L0.Valeur);
  // Here the last date, J(3), comes before the new first one, J(9), so it is computed anew
  // although this was not asked.
  EXPECT_EQ(DerniereDateAvecPremiere(J(9), J(3), J(3), false, 2).Valeur, J(7 + 363).Valeur);
}

// One week later (J(7) to L0 + 7): sessions ending before the year or
// starting after it go, those straddling a bound are cut to it without
// their locks checked, meetings outside the year go in one call.
TEST_F(AnneeEssai, LesSessionsSuiventLAnnee) {
  // The old last day, 277; the new year thus runs from day 7 to day 284.
  const int64_t L = int64_t(L0.Valeur - KLundi);
  const auto Conseil = [&](int64_t ADebut, int64_t AFin) {
    TypeSessionConseil c;
    E.Base->XiSessionConseil()->InitialiserArticle(&c);
    c.Libelle = u"S" + U(std::to_string(ADebut));
    c.DateDebut = J(int(ADebut));
    c.DateFin = J(int(AFin));
    return E.Refs.Creer(E.Base->XiSessionConseil(), c);
  };
  // In order: days 1 to 3 are before the year; 5 to 9 straddle its start and become 7 to 9; 20 to
  // 22 stay; 282 to 286 straddle its end and become 282 to 284; 285 to 286 are after it.
  const uint32_t LAvant = Conseil(1, 3), LDebut = Conseil(5, 9), LDedans = Conseil(20, 22),
                 LFin = Conseil(L + 5, L + 9), LApres = Conseil(L + 8, L + 9);
  const auto Rencontre = [&](int64_t AJour) {
    TypeSessionRencontre r;
    E.Base->XiSessionRencontre()->InitialiserArticle(&r);
    r.Libelle = u"R" + U(std::to_string(AJour));
    r.Jour = J(int(AJour));
    return E.Refs.Creer(E.Base->XiSessionRencontre(), r);
  };
  // Day 6 is the last one outside, day 7 the first one inside, which checks that the bound belongs
  // to the year; day 285 is just after the end.
  const uint32_t r1 = Rencontre(6), r2 = Rencontre(7), r3 = Rencontre(L + 8);
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  const std::string l = std::to_string(L);
  // The session inside the year is absent from the list: it must not be touched at all, not even
  // with its own dates.
  EXPECT_EQ(E.Journal.De("SessionConseil."),
            (std::vector<std::string>{
                "SessionConseil.Supprimer " + std::to_string(LAvant),
                "SessionConseil.Plage " + std::to_string(LDebut) + " 7 9 sans verrous",
                "SessionConseil.Plage " + std::to_string(LFin) + " " + std::to_string(L + 5) + " " +
                    std::to_string(L + 7) + " sans verrous",
                "SessionConseil.Supprimer " + std::to_string(LApres)}));
  EXPECT_TRUE(E.Base->XiSessionConseil()->ArticleExiste(LDedans));
  EXPECT_EQ(E.Journal.De("SessionRencontre."),
            std::vector<std::string>{"SessionRencontre.SupprimerTableau " + std::to_string(r1) +
                                     " " + std::to_string(r3) + " continuer"});
  EXPECT_TRUE(E.Base->XiSessionRencontre()->ArticleExiste(r2));
}

// Internship sessions, then internships, have the interval holding the new
// first date start at it, then the interval running past the new last date
// end at it; an internship's intervals are given whole, none kept aside.
TEST_F(AnneeEssai, LesStagesSontAjustesAuxBornes) {
  // With the old last day at 277, the session's intervals 2 to 12 and 279 to 289 each straddle one
  // bound of the new year, days 7 to 284.
  const int64_t L = int64_t(L0.Valeur - KLundi);
  TypeSessionDeStage LSession;
  E.Base->XiSessionDeStage()->InitialiserArticle(&LSession);
  LSession.Libelle = u"Stage";
  const uint32_t s = E.Refs.Creer(E.Base->XiSessionDeStage(), LSession);
  TypeSessionDeStage LAutre = LSession;
  LAutre.Libelle = u"Dedans";
  // Its only interval lies inside the year, so no call may name it.
  const uint32_t LSessionDedans = E.Refs.Creer(E.Base->XiSessionDeStage(), LAutre);
  const auto DatesSession = [&](uint32_t ASession, int64_t ADebut, int64_t AFin) {
    TypeDatesSession d;
    E.Base->XiDatesSession()->InitialiserArticle(&d);
    d.NumeroSession = ASession;
    d.DateDebut = J(int(ADebut));
    d.DateFin = J(int(AFin));
    E.Refs.Creer(E.Base->XiDatesSession(), d);
  };
  DatesSession(s, 2, 12);
  DatesSession(s, L + 2, L + 12);
  DatesSession(LSessionDedans, 20, 30);
  TypeStage LStage;
  E.Base->XiStage()->InitialiserArticle(&LStage);
  LStage.NumeroSessionDeStage = s;
  const uint32_t g = E.Refs.Creer(E.Base->XiStage(), LStage);
  const auto DatesStage = [&](int64_t ADebut, int64_t AFin) {
    TypeDatesStage d;
    E.Base->XiDatesStage()->InitialiserArticle(&d);
    d.NumeroStage = g;
    d.DateDebut = J(int(ADebut));
    d.DateFin = J(int(AFin));
    E.Refs.Creer(E.Base->XiDatesStage(), d);
  };
  // Wholly before the old year already: it straddles neither bound and has to be passed on
  // unchanged.
  DatesStage(-10, -2);
  DatesStage(4, 9);
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  const std::string l = std::to_string(L), S = std::to_string(s), G = std::to_string(g);
  // Two calls for the session, one per bound. The first gives [7,12] with the end interval
  // untouched, the second cuts 289 to 284; each passes the whole list, as the service replaces all
  // of it.
  EXPECT_EQ(
      E.Journal.De("SessionDeStage."),
      (std::vector<std::string>{"SessionDeStage.ModifierDates " + S + " [7,12] [" +
                                    std::to_string(L + 2) + "," + std::to_string(L + 12) + "]",
                                "SessionDeStage.ModifierDates " + S + " [7,12] [" +
                                    std::to_string(L + 2) + "," + std::to_string(L + 7) + "]"}));
  EXPECT_EQ(E.Journal.De("Stage."),
            std::vector<std::string>{"Stage.ModifierDates " + G + " [-10,-2] [7,9] ref 0.000000"});
  // The interval before the old year is written once, not kept and added.
  EXPECT_EQ(E.Base->XiDatesStage()->ListerParStage(g).size(), 2u);
}

// Lateness and punishments one week later: places move back a week of
// day places; outside the year, by place or by request date, they go.
TEST_F(AnneeEssai, RetardsEtPunitionsSuiventLePremierJour) {
  const uint32_t w = 7 * PlacesParJour();
  const auto Retard = [&](uint32_t APlace) {
    TypeRetard r;
    E.Base->XiRetard()->InitialiserArticle(&r);
    r.Place = APlace;
    return E.Refs.Creer(E.Base->XiRetard(), r);
  };
  // Place 3 * w becomes 2 * w; place 2 would become negative, so that lateness goes.
  const uint32_t LDedans = Retard(3 * w), LAvant = Retard(2);
  const auto Punition = [&](int ADemande, uint32_t APlace) {
    TypePunition p;
    E.Base->XiPunition()->InitialiserArticle(&p);
    p.DateDemande = J(ADemande);
    p.PlaceDemandee = APlace;
    return E.Refs.Creer(E.Base->XiPunition(), p);
  };
  // One case each: requested on day 3, before the year, though its place is inside; no place; both
  // inside, so the place goes to 2 * w; requested inside the year but with a place before it.
  const uint32_t p1 = Punition(3, 3 * w), p2 = Punition(10, 0), p3 = Punition(10, 3 * w),
                 p4 = Punition(10, 2);
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  EXPECT_EQ(E.Base->XiRetard()->Article(LDedans).Place, 2 * w);
  EXPECT_FALSE(E.Base->XiRetard()->ArticleExiste(LAvant));
  // Judged on its request date alone, a punishment without place stays.
  EXPECT_FALSE(E.Base->XiPunition()->ArticleExiste(p1));
  EXPECT_EQ(E.Base->XiPunition()->Article(p2).PlaceDemandee, 0u);
  EXPECT_EQ(E.Base->XiPunition()->Article(p3).PlaceDemandee, 2 * w);
  EXPECT_FALSE(E.Base->XiPunition()->ArticleExiste(p4));
  // Only p3 is moved: the punishment without a place must not be given one by the shift.
  EXPECT_EQ(E.Journal.De("Punition.ModifierPlaceDemandee").size(), 1u);
}

// A week earlier the first lateness would take the second's place: tried
// again after the others, it is written. A second refusal fails the move
// and gives the base back as it was.
TEST_F(AnneeEssai, UnRetardRefuseEstRetenteUneFois) {
  const uint32_t w = 7 * PlacesParJour();
  const auto Retard = [&](uint32_t APlace) {
    TypeRetard r;
    E.Base->XiRetard()->InitialiserArticle(&r);
    r.Place = APlace;
    return E.Refs.Creer(E.Base->XiRetard(), r);
  };
  const uint32_t a = Retard(10 * w), b = Retard(11 * w);
  const std::vector<uint8_t> LAvant = Enregistrer(&*E.Base, "annee-avant-retards");
  // The text names the target place, so it refuses the first attempt and the second alike. Without
  // it, the first attempt is refused by the place check of the double and the second passes.
  const std::string LSecond =
      "Retard.ModifierPlace " + std::to_string(a) + " " + std::to_string(11 * w);
  E.Journal.Echecs = {LSecond};
  EXPECT_EQ(Message([&] { Deplacer(J(-7), TDateTime(L0.Valeur - 7)); }), "refusé par le double");
  // Tried once in its turn and once more after the others, and no third time.
  EXPECT_EQ(E.Journal.De(LSecond).size(), 2u);
  const std::pair<int, int> LEchec{int(IBO_ModificationAnneeScolaire), int(IBR_Echec)};
  EXPECT_EQ(EntreesJournal(), (std::vector<std::pair<int, int>>{LEchec}));
  E.Base->XiInformationBase()->Vider();
  EXPECT_EQ(Enregistrer(&*E.Base, "annee-apres-retards"), LAvant);
  EXPECT_EQ(Ecoute->Dates + Ecoute->Chamboulements, 0);
  E.Journal.Echecs.clear();
  Deplacer(J(-7), TDateTime(L0.Valeur - 7));
  // The same move passes now that only the real collision is left: the second lateness has gone
  // from 11 * w to 12 * w before the first is tried again.
  EXPECT_EQ(E.Base->XiRetard()->Article(a).Place, 11 * w);
  EXPECT_EQ(E.Base->XiRetard()->Article(b).Place, 12 * w);
}

// Dispensations and homework follow the dates, also while a sample base is
// built: only the start of a dispensation spanning the whole new year
// moves; one whose new dates another already holds goes.
TEST_F(AnneeEssai, DispensesEtTravauxSuiventLesDates) {
  const int64_t L = int64_t(L0.Valeur - KLundi);
  const auto Dispense = [&](int64_t ADebut, int64_t AFin) {
    TypeDispense d;
    E.Base->XiDispense()->InitialiserArticle(&d);
    d.DateDebut = J(int(ADebut));
    d.DateFin = J(int(AFin));
    return E.Refs.Creer(E.Base->XiDispense(), d);
  };
  // The new year is days 7 to 284. d1 (1 to 3) is outside; d2 (3 to 297) covers the whole year; d3
  // (20 to 287) runs past the end; d4 is inside; d5 (2 to 30) would become 7 to 30, which d6
  // already holds.
  const uint32_t d1 = Dispense(1, 3), d2 = Dispense(3, L + 20), d3 = Dispense(20, L + 10),
                 d4 = Dispense(10, 20), d5 = Dispense(2, 30), d6 = Dispense(7, 30);
  const auto Travail = [&](int64_t AJour) {
    TypeTravailAFaire t;
    E.Base->XiTravailAFaire()->InitialiserArticle(&t);
    t.Date = J(int(AJour));
    return E.Refs.Creer(E.Base->XiTravailAFaire(), t);
  };
  // Days 3 and 286 fall on either side of the new year; day 10 is inside.
  const uint32_t t1 = Travail(3), t2 = Travail(10), t3 = Travail(L + 9);
  std::vector<TypePartiesAvecDatesDEleve> LEnErreur;
  // Called directly, as the helper leaves the fourth argument false; set here, it is the case of a
  // sample base being built.
  Service()->AffecterPremiereDateEtDerniere(J(7), TDateTime(L0.Valeur + 7), false, true, false,
                                            false, LEnErreur);
  const auto D = [](uint32_t n) { return std::to_string(n); };
  // d2 keeps its end at day 297 although that is past the year, while d3 is cut to 284: the end is
  // cut only when the start did not have to move.
  EXPECT_EQ(E.Journal.De("Dispense."),
            (std::vector<std::string>{"Dispense.Supprimer " + D(d1),
                                      "Dispense.Modifier " + D(d2) + " 7 " + D(uint32_t(L + 20)),
                                      "Dispense.Modifier " + D(d3) + " 20 " + D(uint32_t(L + 7)),
                                      "Dispense.Supprimer " + D(d5)}));
  EXPECT_TRUE(E.Base->XiDispense()->ArticleExiste(d4));
  EXPECT_TRUE(E.Base->XiDispense()->ArticleExiste(d6));
  EXPECT_EQ(E.Journal.De("TravailAFaire."),
            (std::vector<std::string>{"TravailAFaire.Supprimer " + D(t1) + " avec fichier",
                                      "TravailAFaire.Supprimer " + D(t3) + " avec fichier"}));
  EXPECT_TRUE(E.Base->XiTravailAFaire()->ArticleExiste(t2));
}

// The year one week later than the old week 1: text-book weeks move back a
// week (an entry refused once is tried again after the others), tests and
// evaluations before the first date move to it, meals, ended boarding
// absences and infirmary visits before it go.
class SuiviEtVieScolaireEssai : public AnneeEssai {
 protected:
  void SetUp() override {
    AnneeEssai::SetUp();
    const auto Cahier = [&] {
      TypeCahierDeTexte c;
      E.Base->XiCahierDeTexte()->InitialiserArticle(&c);
      return E.Refs.Creer(E.Base->XiCahierDeTexte(), c);
    };
    // Two entries, so that the order shows when one of them is refused and tried again.
    c1 = Cahier();
    c2 = Cahier();
    const auto Devoir = [&](int AJour) {
      TypeDevoir d;
      E.Base->XiDevoir()->InitialiserArticle(&d);
      d.DateDevoir = J(AJour);
      return E.Refs.Creer(E.Base->XiDevoir(), d);
    };
    // Day 2 is before the new first date and is the one to be moved; the test on day 10 is there
    // to stay.
    v1 = Devoir(2);
    Devoir(10);
    const auto Evaluation = [&](double ADate) {
      TypeEvaluation e;
      E.Base->XiEvaluation()->InitialiserArticle(&e);
      e.DateValidation = TDateTime(ADate);
      return E.Refs.Creer(E.Base->XiEvaluation(), e);
    };
    // Day 3 lies between the old first date and the new one. The other two must not move: 0 stands
    // for no validation date, and day -3 was already before the old year.
    e1 = Evaluation(J(3).Valeur);
    Evaluation(0);
    Evaluation(J(-3).Valeur);
    const auto Repas = [&](int AJour) {
      TypeAbsenceRepas r;
      E.Base->XiAbsenceRepas()->InitialiserArticle(&r);
      r.DateRepas = J(AJour);
      return E.Refs.Creer(E.Base->XiAbsenceRepas(), r);
    };
    m1 = Repas(2);
    Repas(9);
    const auto Internat = [&](int ADebut, int AFin) {
      TypeAbsenceInternat r;
      E.Base->XiAbsenceInternat()->InitialiserArticle(&r);
      r.DateDebut = J(ADebut);
      r.DateFin = J(AFin);
      return E.Refs.Creer(E.Base->XiAbsenceInternat(), r);
    };
    // Ended on day 3, so it goes; the next one, from day 5 to day 9, is still running on the new
    // first date and is kept.
    i1 = Internat(1, 3);
    Internat(5, 9);
    TypePassageInfirmerie p;
    E.Base->XiPassageInfirmerie()->InitialiserArticle(&p);
    // Noon on day 4: the departure has a time of day and still has to count as before the year.
    p.HeureDepart = TDateTime(J(4).Valeur + 0.5);
    p1 = E.Refs.Creer(E.Base->XiPassageInfirmerie(), p);
  }
  // Numbers of the rows that a move one week later must touch; the others created in SetUp are
  // kept without a name, as they should appear in no call.
  uint32_t c1 = 0, c2 = 0, v1 = 0, e1 = 0, m1 = 0, i1 = 0, p1 = 0;
};

TEST_F(SuiviEtVieScolaireEssai, UneSemainePlusTard) {
  TCahiersEssai::RefusUneFois() = {c1};
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  const auto D = [](uint32_t n) { return std::to_string(n); };
  // The refused entry comes back after the last one and not at once: c1, c2, then c1 again, with
  // the same shift of -1.
  EXPECT_EQ(E.Journal.De("CahierDeTexte."),
            (std::vector<std::string>{"CahierDeTexte.Decaler " + D(c1) + " -1",
                                      "CahierDeTexte.Decaler " + D(c2) + " -1",
                                      "CahierDeTexte.Decaler " + D(c1) + " -1"}));
  EXPECT_EQ(E.Journal.De("Devoir."),
            std::vector<std::string>{"Devoir.ModifierDate " + D(v1) + " 7"});
  EXPECT_EQ(E.Journal.De("Evaluation."),
            std::vector<std::string>{"Evaluation.ModifierDateValidation " + D(e1) + " 7"});
  // The suffix shows that the deletion was asked to cancel on error, not to continue, so that a
  // refusal can stop the move.
  EXPECT_EQ(E.Journal.De("Repas."),
            std::vector<std::string>{"Repas.SupprimerTableau " + D(m1) + " annuler"});
  EXPECT_EQ(E.Journal.De("Internat."),
            std::vector<std::string>{"Internat.SupprimerTableau " + D(i1) + " annuler"});
  EXPECT_EQ(E.Journal.De("Infirmerie."),
            std::vector<std::string>{"Infirmerie.SupprimerTableau " + D(p1) + " annuler"});
  // The meal of day 9 remains.
  EXPECT_EQ(E.Base->XiAbsenceRepas()->NbArticles(), 1);
}

// A week earlier the first date is before the old week 1: only the text
// book follows, a week forward.
TEST_F(SuiviEtVieScolaireEssai, UneSemainePlusTot) {
  Deplacer(J(-7), TDateTime(L0.Valeur - 7));
  EXPECT_EQ(E.Journal.De("CahierDeTexte.").size(), 2u);
  // The sign follows the numbering: week 1 starts a week earlier, so what was week 5 becomes week
  // 6.
  EXPECT_EQ(E.Journal.De("CahierDeTexte.")[0],
            "CahierDeTexte.Decaler " + std::to_string(c1) + " 1");
  for (const char* s : {"Devoir.", "Evaluation.", "Repas.", "Internat.", "Infirmerie."})
    EXPECT_TRUE(E.Journal.De(s).empty()) << s;
}

// A deletion the service cancels, or an entry refused twice, fails the move:
// the base is as it was, one failure entry.
TEST_F(SuiviEtVieScolaireEssai, UnRefusRendLaBase) {
  const std::vector<uint8_t> LAvant = Enregistrer(&*E.Base, "annee-avant-vs");
  const std::pair<int, int> LEchec{int(IBO_ModificationAnneeScolaire), int(IBR_Echec)};
  // Two kinds of failure: the first comes back as an error result, which the move has to turn into
  // an exception; the second raises at both attempts, as a text in Echecs is refused each time.
  for (const std::string& f : {"Infirmerie.SupprimerTableau " + std::to_string(p1) + " annuler",
                               "CahierDeTexte.Decaler " + std::to_string(c2) + " -1"}) {
    SCOPED_TRACE(f);
    E.Journal.Echecs = {f};
    // The two cases give different messages, so only the fact that an exception came out is
    // checked.
    EXPECT_NE(Message([&] { Deplacer(J(7), TDateTime(L0.Valeur + 7)); }), "(rien)");
    EXPECT_EQ(EntreesJournal(), (std::vector<std::pair<int, int>>{LEchec}));
    // Emptied in each pass, so the second case is compared with the same saved image and finds a
    // single entry again.
    E.Base->XiInformationBase()->Vider();
    EXPECT_EQ(Enregistrer(&*E.Base, "annee-apres-vs"), LAvant);
  }
  EXPECT_EQ(Ecoute->Dates + Ecoute->Chamboulements, 0);
}

// Resource absences in week places: one week later they move back a week,
// clipped to the year or deleted (substitutes kept), walked in the order of
// the resource's starts; a week earlier from the last start back.
TEST_F(AnneeEssai, LesAbsencesDeRessourcesSuiventLAnnee) {
  const uint32_t p = PlacesParJour(), w = E.Base->ParametresGrille()->GetPlacesParSemaineComplete();
  // The expected values below count in weeks of 7 full days; a grid with another number of places
  // per week would make them meaningless, so the test stops here.
  ASSERT_EQ(w, 7 * p);
  const auto Absence = [&](uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceRessource a;
    E.Base->XiAbsenceRessource()->InitialiserArticle(&a);
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return E.Refs.Creer(E.Base->XiAbsenceRessource(), a);
  };
  // Created out of order on purpose: by start they are LAvant (2), LCoupee (w - 3), LDedans (4 *
  // w) and LSuivante (5 * w), and the calls must follow that order, not the numbers.
  const uint32_t LDedans = Absence(4 * w, 4 * w + 5), LCoupee = Absence(w - 3, w + 2 * p),
                 LAvant = Absence(2, 5), LSuivante = Absence(5 * w, 5 * w + 5);
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  const auto D = [](uint32_t n) { return std::to_string(n); };
  EXPECT_EQ(
      E.Journal.De("AbsenceRessource."),
      (std::vector<std::string>{
          "AbsenceRessource.TraiterSuppression " + D(LAvant) + " 000",
          "AbsenceRessource.ModifierLesPlaces " + D(LCoupee) + " 0 " + D(2 * p),
          "AbsenceRessource.ModifierLesPlaces " + D(LDedans) + " " + D(3 * w) + " " + D(3 * w + 5),
          "AbsenceRessource.ModifierLesPlaces " + D(LSuivante) + " " + D(4 * w) + " " +
              D(4 * w + 5)}));
  // Emptied so that the first line read below is the first call of the second move.
  E.Journal.Appels.clear();
  // Back to the first dates: places go up, so the absence with the last start moves first, from 4
  // * w to 5 * w, and frees its room for the one before it.
  Deplacer(J(0), L0);
  EXPECT_EQ(
      E.Journal.De("AbsenceRessource.")[0],
      "AbsenceRessource.ModifierLesPlaces " + D(LSuivante) + " " + D(5 * w) + " " + D(5 * w + 5));
  EXPECT_EQ(E.Base->XiAbsenceRessource()->Article(LDedans).PlaceDebut, 4 * w);
}

// One week later, weeks move back one: the arrangements of a course
// follow its weeks, those left with none in the new year go; the locked
// weeks follow, unlocked meanwhile; the days of the last week after the
// new last date lose their substitutes and cancellations. A refusal of
// one deletion leaves the base as it was.
TEST_F(AnneeEssai, LesAmenagementsSuiventLesSemaines) {
  const uint32_t n = Cours(S(5, 9));
  const auto Substitut = [&](const TypeDomaine& ASemaines) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.StatutCours = TypeStatutCours::EnseignementRemplacement;
    c.DomainePotentiel = c.DomaineCours = ASemaines;
    c.Etat = TypeEtatCours::Pose;
    const uint32_t x = E.Refs.Creer(E.Base->XiCours(), c);
    // As for an ordinary course, the substitute is made its own parent once its number is known.
    E.Base->XiCours()->LireExistant(x, c);
    c.NumeroCoursPere = x;
    E.Base->XiCours()->Modifier(x, c);
    TypeRelationCoursSubstitut r;
    // The relation carries its own set of weeks, so it has to be shifted along with the
    // substitute.
    E.Base->XiRelationCoursSubstitut()->InitialiserArticle(&r);
    r.NumeroCoursNormal = n;
    r.NumeroCoursSubstitut = x;
    r.Domaine = ASemaines;
    E.Refs.Creer(E.Base->XiRelationCoursSubstitut(), r);
    return x;
  };
  // Week 6 becomes week 5. Week 1 would become week 0, outside the year, so that substitute is to
  // be taken away.
  const uint32_t x = Substitut(S(6, 6)), LSansSemaine = Substitut(S(1, 1));
  const auto Annulation = [&](int32_t ASemaine) {
    TypeAnnulationCours a;
    E.Base->XiAnnulationCours()->InitialiserArticle(&a);
    a.NumeroCours = n;
    a.GenreCauseAnnulation = cacManuelle;
    // The cause's number is made from the week, so the two cancellations of the course differ by
    // more than their weeks.
    a.NumeroCauseAnnulation = uint32_t(ASemaine);
    a.DomaineAnnulation = S(ASemaine, ASemaine);
    return E.Refs.Creer(E.Base->XiAnnulationCours(), a);
  };
  // The second is in week 20, where the course has no lesson: it has no week left once the course
  // is on weeks 4 to 8.
  const uint32_t a = Annulation(7), LAnnulationHors = Annulation(20);
  const auto Etiquette = [&](uint32_t ASemaine) {
    TypeRelationCoursEtiquette e;
    E.Base->XiRelationCoursEtiquette()->InitialiserArticle(&e);
    e.NumeroCours = n;
    e.Semaine = ASemaine;
    return E.Refs.Creer(E.Base->XiRelationCoursEtiquette(), e);
  };
  // After the shift the labels are on weeks 5 and 7. The substitute is on week 5; nothing replaces
  // the course on week 7, so the second label goes.
  const uint32_t e1 = Etiquette(6), e2 = Etiquette(8);
  const auto Memo = [&](const TypeDomaine& d) {
    TypeMemoCours m;
    E.Base->XiMemoCours()->InitialiserArticle(&m);
    m.NumeroCours = n;
    m.Domaine = d;
    return E.Refs.Creer(E.Base->XiMemoCours(), m);
  };
  // The first covers the weeks of the course; the second, on weeks 30 and 31, has none in common
  // with it and is deleted.
  const uint32_t m1 = Memo(S(5, 9)), m2 = Memo(S(30, 31));
  const auto Demande = [&](uint32_t ASemaine) {
    TypeInfosDemandeRemplacement i;
    E.Base->XiInfosDemandeRemplacement()->InitialiserArticle(&i);
    i.NumeroAnnulation = a;
    i.SemaineRemplacement = ASemaine;
    return E.Refs.Creer(E.Base->XiInfosDemandeRemplacement(), i);
  };
  // Both requests belong to the cancellation of week 7. The one for week 7 follows it to week 6;
  // the one for week 8 matches no cancelled week.
  const uint32_t i1 = Demande(7), i2 = Demande(8);
  // Locked weeks are a parameter of the base and not a row; they must become 1 to 2 like the rest.
  E.Base->ParametresConfiguration()->SetDomaineVerrouSemaines(S(2, 3));

  const std::vector<uint8_t> LAvant = Enregistrer(&*E.Base, "annee-avant-amenagements");
  // The refused attempt comes first, on the same data: the base must be back to the saved image
  // before the move that passes is checked.
  E.Journal.Echecs = {"Annulation.Supprimer " + std::to_string(LAnnulationHors)};
  EXPECT_EQ(Message([&] { Deplacer(J(7), TDateTime(L0.Valeur + 7)); }), "refusé par le double");
  E.Base->XiInformationBase()->Vider();
  EXPECT_EQ(Enregistrer(&*E.Base, "annee-apres-amenagements"), LAvant);
  E.Journal.Echecs.clear();
  // Without this the calls of the refused attempt would be counted in the lists below.
  E.Journal.Appels.clear();

  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  const auto D = [](uint32_t v) { return std::to_string(v); };
  EXPECT_EQ(E.Journal.De("Substitut.Enlever"),
            std::vector<std::string>{"Substitut.Enlever " + D(LSansSemaine)});
  EXPECT_EQ(E.Base->XiCours()->Article(x).DomaineCours, S(5, 5));
  const std::vector<uint32_t> LRelations =
      E.Base->XiRelationCoursSubstitut()->ListerRelationsDuCoursSubstitut(x);
  // Stops the test when the relation is missing, since the next line reads the first element.
  ASSERT_EQ(LRelations.size(), 1u);
  EXPECT_EQ(E.Base->XiRelationCoursSubstitut()->Article(LRelations[0]).Domaine, S(5, 5));
  EXPECT_EQ(E.Base->XiAnnulationCours()->Article(a).DomaineAnnulation, S(6, 6));
  EXPECT_FALSE(E.Base->XiAnnulationCours()->ArticleExiste(LAnnulationHors));
  // A label stays on a week the course is replaced on.
  EXPECT_EQ(E.Base->XiRelationCoursEtiquette()->Article(e1).Semaine, 5u);
  EXPECT_FALSE(E.Base->XiRelationCoursEtiquette()->ArticleExiste(e2));
  EXPECT_EQ(E.Base->XiMemoCours()->Article(m1).Domaine, S(4, 8));
  EXPECT_FALSE(E.Base->XiMemoCours()->ArticleExiste(m2));
  EXPECT_EQ(E.Base->XiInfosDemandeRemplacement()->Article(i1).SemaineRemplacement, 6u);
  EXPECT_FALSE(E.Base->XiInfosDemandeRemplacement()->ArticleExiste(i2));
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), S(1, 2));
  // The new last date is a Friday: its week's weekend is outside the year.
  const int64_t L = int64_t(L0.Valeur - KLundi) + 7;
  // The last day is 284, so the two days cleared are 285 and 286, Saturday and Sunday, for
  // absences and manual cancellations together.
  EXPECT_EQ(E.Journal.De("Substitut.SupprimerEntre"),
            std::vector<std::string>{"Substitut.SupprimerEntre " + std::to_string(L + 1) + " " +
                                     std::to_string(L + 2) + " absence manuelle"});
}

// Violations switched off for the move only when they are on, and on again
// after it; off, they are left alone (a base without their manager refuses
// any switch).
TEST_F(AnneeEssai, LesViolationsActivesSontSuspenduesLeTempsDuDeplacement) {
  // The fixture does not switch the violations on, so this first move must call neither switch.
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  EXPECT_TRUE(E.Journal.De("Cours.ActiverViolations").empty());
  EXPECT_TRUE(E.Journal.De("Cours.DesactiverViolations").empty());
  E.Base->ParametresCalculateur()->SetViolationsActives(true);
  // A further week on from J(7), so this is again a real move; the counts of 1 belong to it alone,
  // as the first one noted none.
  Deplacer(J(14), TDateTime(L0.Valeur + 14));
  EXPECT_EQ(E.Journal.De("Cours.DesactiverViolations").size(), 1u);
  EXPECT_EQ(E.Journal.De("Cours.ActiverViolations").size(), 1u);
}

// A base holding courses, arrangements and dated records, and a checker
// walking it after a move of a week later or earlier: no week set outside
// the new year's weeks nor left on the old grid, no place outside the new
// year's places.
class BaseEntiereEssai : public AnneeEssai {
 protected:
  void SetUp() override {
    AnneeEssai::SetUp();
    const uint32_t p = PlacesParJour(), w = 7 * p;
    N = Cours(S(5, 9));
    const uint32_t LRefuse = Cours(S(1, 1));
    // Added after the creation, since its number has to be known; the course on week 1 only is the
    // one that loses its week in a later move.
    TCoursEssai::Refuses().insert(LRefuse);
    // The two courses at the limits of the year: one on its last three weeks, which a move the
    // other way pushes past week 40, and one on all its weeks.
    Cours(S(38, 40));
    Cours(S(1, 40));
    // A substitute on week 6, which has a place in the new year either way, and one on week 1,
    // which a move one week later leaves without a week.
    for (const TypeDomaine& d : {S(6, 6), S(1, 1)}) {
      TypeCours c;
      E.Base->XiCours()->ValeursParDefaut(c);
      c.StatutCours = TypeStatutCours::EnseignementRemplacement;
      c.DomainePotentiel = c.DomaineCours = d;
      const uint32_t x = E.Refs.Creer(E.Base->XiCours(), c);
      TypeRelationCoursSubstitut r;
      E.Base->XiRelationCoursSubstitut()->InitialiserArticle(&r);
      r.NumeroCoursNormal = N;
      r.NumeroCoursSubstitut = x;
      r.Domaine = d;
      E.Refs.Creer(E.Base->XiRelationCoursSubstitut(), r);
    }
    for (int32_t k : {7, 1}) {
      TypeAnnulationCours a;
      E.Base->XiAnnulationCours()->InitialiserArticle(&a);
      a.NumeroCours = N;
      a.GenreCauseAnnulation = cacManuelle;
      a.NumeroCauseAnnulation = uint32_t(k);
      a.DomaineAnnulation = S(k, k);
      E.Refs.Creer(E.Base->XiAnnulationCours(), a);
    }
    for (const TypeDomaine& d : {S(5, 9), S(1, 2)}) {
      TypeMemoCours m;
      E.Base->XiMemoCours()->InitialiserArticle(&m);
      m.NumeroCours = N;
      m.Domaine = d;
      E.Refs.Creer(E.Base->XiMemoCours(), m);
    }
    // The last day, 277; the places of that day fall outside the year when it moves a week
    // earlier.
    const uint32_t LDernier = uint32_t(L0.Valeur - KLundi);
    // At the limits again: on the first day, in the middle, open from the end of week 1, and on
    // the whole last day.
    Absence(2, 5);
    Absence(3 * w, 3 * w + 5);
    Absence(w - 3, CPlaceFinAbsenceOuverte);
    Absence(LDernier * p, (LDernier + 1) * p - 1);
    for (uint32_t l : {2u, 3 * w, LDernier * p}) {
      TypeRetard r;
      E.Base->XiRetard()->InitialiserArticle(&r);
      r.Place = l;
      E.Refs.Creer(E.Base->XiRetard(), r);
    }
    // The third covers the last three days, 275 to 277, all of them after day 270, the end of a
    // year moved one week earlier.
    const uint32_t LRessource[][2] = {
        {2, 5}, {3 * w, 3 * w + 5}, {(LDernier - 2) * p, (LDernier + 1) * p - 1}};
    for (const auto& i : LRessource) {
      TypeAbsenceRessource a;
      E.Base->XiAbsenceRessource()->InitialiserArticle(&a);
      a.PlaceDebut = i[0];
      a.PlaceFin = i[1];
      E.Refs.Creer(E.Base->XiAbsenceRessource(), a);
    }
    // The weeks before the move, by course number; Verifier uses them to find a course that was
    // not shifted.
    for (uint32_t n : E.Base->XiCours()->GetNumerosArticles())
      Avant[n] = E.Base->XiCours()->Article(n).DomaineCours;
  }

  void Verifier() {
    // The number of the new last week, counted from the Monday of week 1: 40 after a move of both
    // dates by the same week.
    const int64_t LMax = TMethodesCalendrier::NumeroSemaine(Y()->GetDerniereDate(),
                                                            Y()->GetDateDebutPremiereSemaine());
    const auto DansLAnnee = [&](const TypeDomaine& d, const std::string& AQuoi) {
      // Three ways to be right: no week, the full set S(1, 52), which is not bound to the year, or
      // a last week within it.
      EXPECT_TRUE(d.EstVide() || d == S(1, 52) || int64_t(d.DerniereSemaine()) <= LMax)
          << AQuoi << " " << VersUtf8(d.ToString());
    };
    for (uint32_t n : E.Base->XiCours()->GetNumerosArticles()) {
      const TypeCours& c = E.Base->XiCours()->Article(n);
      DansLAnnee(c.DomainePotentiel, "cours " + std::to_string(n));
      DansLAnnee(c.DomaineCours, "cours " + std::to_string(n));
      // A course on no week, on S(1, 52) or on the whole year may rightly hold the same weeks
      // before and after, so it is left out of the comparison.
      if (!c.DomaineCours.EstVide() && c.DomaineCours != S(1, 52) &&
          c.DomaineCours != S(1, int32_t(LMax))) {
        // A course created by the move itself is not in Avant; the lookup then gives an empty set,
        // which differs from the non-empty weeks tested here.
        EXPECT_NE(c.DomaineCours, Avant[n]) << "cours " << n << " resté sur l'ancienne grille";
      }
    }
    for (uint32_t r : E.Base->XiRelationCoursSubstitut()->GetNumerosArticles())
      DansLAnnee(E.Base->XiRelationCoursSubstitut()->Article(r).Domaine, "substitution");
    for (uint32_t a : E.Base->XiAnnulationCours()->GetNumerosArticles())
      DansLAnnee(E.Base->XiAnnulationCours()->Article(a).DomaineAnnulation, "annulation");
    for (uint32_t m : E.Base->XiMemoCours()->GetNumerosArticles())
      DansLAnnee(E.Base->XiMemoCours()->Article(m).Domaine, "mémo");
    // First and last place of the new year, counted from the Monday of week 1 as the records are.
    const TBornesPlaces LAnnee =
        BornesPlacesJour(Y()->GetPremiereDate(), Y()->GetDerniereDate(),
                         Y()->GetDateDebutPremiereSemaine(), PlacesParJour());
    const auto DansLesPlaces = [&](int64_t ADebut, int64_t AFin, const char* AQuoi) {
      EXPECT_GE(ADebut, LAnnee.Premiere) << AQuoi;
      // An open end is a marker larger than a real place and is not compared; its start still is.
      if (AFin != CPlaceFinAbsenceOuverte) {
        EXPECT_LE(AFin, LAnnee.Derniere) << AQuoi;
      }
    };
    for (uint32_t a : E.Base->XiAbsenceEleve()->GetNumerosArticles())
      DansLesPlaces(Lue(a).PlaceDebut, Lue(a).PlaceFin, "absence");
    for (uint32_t r : E.Base->XiRetard()->GetNumerosArticles()) {
      // Lateness has a single place, which is tested against both bounds.
      const int64_t l = E.Base->XiRetard()->Article(r).Place;
      DansLesPlaces(l, l, "retard");
    }
    for (uint32_t a : E.Base->XiAbsenceRessource()->GetNumerosArticles()) {
      const TypeAbsenceRessource& x = E.Base->XiAbsenceRessource()->Article(a);
      DansLesPlaces(x.PlaceDebut, x.PlaceFin, "absence de ressource");
    }
    // Guards against a check made on empty tables. Of the 4 absences, 3 lateness records and 3
    // resource absences, each kind loses one: the record of the first day in a later move, that of
    // the last days in an earlier one. 10 - 3 = 7.
    EXPECT_EQ(E.Base->XiAbsenceEleve()->NbArticles() + E.Base->XiRetard()->NbArticles() +
                  E.Base->XiAbsenceRessource()->NbArticles(),
              7);
  }

  uint32_t N = 0;
  std::map<uint32_t, TypeDomaine> Avant;
};

// The records at the start of the old year are the ones put to the test here: they would get
// negative places or week 0.
TEST_F(BaseEntiereEssai, UneSemainePlusTardRienHorsDeLAnnee) {
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  Verifier();
}

// The reverse case: weeks and places go up, and those at the end of the old year would pass the
// new last day.
TEST_F(BaseEntiereEssai, UneSemainePlusTotRienHorsDeLAnnee) {
  Deplacer(J(-7), TDateTime(L0.Valeur - 7));
  Verifier();
}

// A calendar's period left in the old year's first week goes with the
// move: that calendar's automatic alternations are applied again over the
// year, once.
TEST_F(AnneeEssai, LesAlternancesDUnCalendrierChangeSontReappliquees) {
  const auto Calendrier = [&](const char16_t* ALibelle, const TypeDomaine& ASemaines) {
    TypeCalendrier k;
    E.Base->XiCalendrier()->InitialiserArticle(&k);
    k.Libelle = ALibelle;
    // The calendar is created first, as the relation needs its number; the period gets its number
    // inside the relation's initialisation below.
    const uint32_t n = E.Refs.Creer(E.Base->XiCalendrier(), k);
    TypePeriodeCalendrier p;
    E.Base->XiPeriodeCalendrier()->InitialiserArticle(&p);
    p.Libelle = ALibelle;
    p.DomainePeriode = ASemaines;
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    E.Base->XiRelationAlternancePeriodeCalendrierCalendrier()->InitialiserArticle(&r);
    r.NumeroPeriodeCalendrier = E.Refs.Creer(E.Base->XiPeriodeCalendrier(), p);
    r.NumeroCalendrier = n;
    E.Refs.Creer(E.Base->XiRelationAlternancePeriodeCalendrierCalendrier(), r);
    return n;
  };
  // Week 1 alone: after a move one week later the period has no week left.
  const uint32_t LPremier = Calendrier(u"Début", S(1, 1));
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  // The list must hold this one line: the calendar is treated once, over 52 weeks, and with the
  // automatic alternations only.
  EXPECT_EQ(E.Journal.De("Cours.MajAlternancesAutomatiquesCalendrier"),
            std::vector<std::string>{"Cours.MajAlternancesAutomatiquesCalendrier 52 " +
                                     std::to_string(LPremier) + " automatiques"});
}

// A period whose week moved from the A weeks to the B weeks: its placed
// courses are tried again in a level rolled back; the one that can no
// longer stand at its place (outside the grid) is unplaced, or deleted
// with the flag; the other keeps its place, the trial undone.
TEST_F(AnneeEssai, LesCoursDUnePeriodeChangeeSontRessayes) {
  TypeCalendrier k;
  E.Base->XiCalendrier()->InitialiserArticle(&k);
  k.Libelle = u"Calendrier";
  const uint32_t LCalendrier = E.Refs.Creer(E.Base->XiCalendrier(), k);
  TypePeriodeCalendrier p;
  E.Base->XiPeriodeCalendrier()->InitialiserArticle(&p);
  p.Libelle = u"P";
  // Week 3 is the one whose side changes in the two lists of weeks below.
  p.DomainePeriode = S(3, 3);
  const uint32_t LPeriode = E.Refs.Creer(E.Base->XiPeriodeCalendrier(), p);
  TypeRelationAlternancePeriodeCalendrierCalendrier r;
  E.Base->XiRelationAlternancePeriodeCalendrierCalendrier()->InitialiserArticle(&r);
  r.NumeroPeriodeCalendrier = LPeriode;
  r.NumeroCalendrier = LCalendrier;
  E.Refs.Creer(E.Base->XiRelationAlternancePeriodeCalendrierCalendrier(), r);
  const auto DuCalendrier = [&](uint32_t APlace) {
    const uint32_t n = Cours(S(1, 10));
    // Given its calendar after its creation, so that it depends on the period; the possible weeks,
    // 1 to 10, include the week that changes.
    TypeCours c = E.Base->XiCours()->Article(n);
    c.NumeroCalendrier = LCalendrier;
    c.Place = APlace;
    c.Duree = 1;
    E.Base->XiCours()->Modifier(n, c);
    return n;
  };
  // The first place is far beyond the grid, so placing the course there must fail; place 0 is
  // valid.
  const uint32_t LHorsGrille = DuCalendrier(1000000), LDansGrille = DuCalendrier(0);
  // Each list holds all the weeks, then the A weeks, then the B weeks. Week 3 is in the second set
  // before, S(1, 3), and in the third after, S(3, 6).
  const std::vector<TypeDomaine> LAnciens{S(1, 52), S(1, 3), S(4, 6)},
      LNouveaux{S(1, 52), S(1, 2), S(3, 6)};
  // Without the flag first: that pass leaves the course in the base, where it can be placed again.
  // With the flag it is deleted, so this pass has to be the last.
  for (const bool LSupprimer : {false, true}) {
    SCOPED_TRACE(LSupprimer);
    E.Journal.Appels.clear();
    // One course could no longer stand, whether it is then unplaced or deleted.
    EXPECT_EQ(TraiterCoursSurModificationFrequences(&*E.Base, LAnciens, LNouveaux, LSupprimer), 1);
    const std::string h = std::to_string(LHorsGrille), d = std::to_string(LDansGrille);
    // The call stays in the journal although the trial is rolled back, as the journal is not part
    // of the base. The state read next comes from the base and shows the course still placed.
    EXPECT_EQ(E.Journal.De("Cours.Deposer " + d).size(), 1u);
    EXPECT_EQ(E.Base->XiCours()->Article(LDansGrille).Etat, TypeEtatCours::Pose);
    if (LSupprimer) {
      EXPECT_EQ(E.Journal.De("Cours.Supprimer " + h).size(), 1u);
      EXPECT_FALSE(E.Base->XiCours()->ArticleExiste(LHorsGrille));
    } else {
      // The course outside the grid is noted twice in this mode, against once for the one that
      // keeps its place.
      EXPECT_EQ(E.Journal.De("Cours.Deposer " + h).size(), 2u);
      EXPECT_EQ(E.Base->XiCours()->Article(LHorsGrille).Etat, TypeEtatCours::APoser);
      // Placed again for the second round.
      TypeCours c = E.Base->XiCours()->Article(LHorsGrille);
      c.Etat = TypeEtatCours::Pose;
      // Its weeks are given back too, so the second pass starts from the same course as the first.
      c.DomaineCours = S(1, 10);
      E.Base->XiCours()->Modifier(LHorsGrille, c);
    }
  }
}

}  // namespace essai_parametres_annee
}  // namespace tessaron
