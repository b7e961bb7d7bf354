// A base for the tests of the observations, memos, media, communications,
// convocations, attached documents and infirmary tables, with generic tables
// standing for the pupils, the authors, the punishments and the other events
// they refer to; the kinds mapped to those tables as the school base maps
// them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_ConvocationVieScolaire.h"
#include "school/model/life/TableSco_DocJointEleve.h"
#include "school/model/life/TableSco_Media.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::base_vie_scolaire_essai {

using base_sco_essai::TXiEssaiSco;

// The tables under test are real ones and the events and people around them are generic. Some
// references get their table as a constructor target in CreerTables; others depend on a kind, and
// DeclarerGenres says which table each kind stands for.
class TBaseVieScolaireEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseVieScolaireEssai, TBaseXi)
  TBaseVieScolaireEssai() : TBaseXi(0) {}
  // Generic tables come first because the real ones take several of them as targets. Among the
  // real ones, Observations precedes Entrees, Convocations precedes its events, and Passages
  // precedes the links to acts and symptoms; a target not yet created would be passed as null.
  void CreerTables() override {
    // The list holds the addresses of the members, so one statement creates each table and stores
    // it. Adding a generic table takes a member below and its address here.
    for (TXiEssaiSco** t : {&Eleves, &Professeurs, &Personnels, &Punitions, &Retards, &Absences,
                            &LettresEnvoyees, &SMSTypes, &ObjetsDossier, &Responsables, &Sanctions})
      Ajouter(*t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    Ajouter(Observations = CreerNonCompte<TXiObservation>());
    // Punitions is a generic table here, of the same C++ type as Eleves, so swapping the two would
    // go unnoticed by the compiler.
    Ajouter(Entrees = CreerNonCompte<TXiObservationIndividuEleve>(Eleves, Observations, Punitions));
    // Receives the observations alone; no table of individuals is passed.
    Ajouter(Listes = CreerNonCompte<TXiRelationObservationIndividu>(Observations));
    Ajouter(Memos = CreerNonCompte<TXiMemoEleve>(Eleves));
    Ajouter(Medias = CreerNonCompte<TXiMedia>());
    Ajouter(Communications = CreerNonCompte<TXiCommunication>(Eleves, LettresEnvoyees, Medias,
                                                              Personnels, SMSTypes));
    Ajouter(Convocations = CreerNonCompte<TXiConvocationVieScolaire>(Eleves, ObjetsDossier));
    // Only the convocations are passed. The tables for the kinds of event, such as CVS_Retard, are
    // declared in DeclarerGenres.
    Ajouter(EvenementsConvocation =
                CreerNonCompte<TXiConvocationVieScolaireEvenement>(Convocations));
    Ajouter(FichiersExternes = CreerNonCompte<TXiFichierExterne>());
    Ajouter(Documents = CreerNonCompte<TXiDocJointEleve>(Eleves, FichiersExternes));
    // As with the convocation events, the document is a direct target, while the kinds of event
    // have their tables declared below.
    Ajouter(DocumentsEvenements = CreerNonCompte<TXiRelationDocJointEleveEvenementVS>(Documents));
    Ajouter(Issues = CreerNonCompte<TXiIssueInterventionInfirmerie>());
    Ajouter(TypesIntervention = CreerNonCompte<TXiTypeInterventionInfirmerie>());
    Ajouter(Symptomes = CreerNonCompte<TXiSymptomeMedical>());
    Ajouter(Actes = CreerNonCompte<TXiActeMedical>());
    Ajouter(Passages = CreerNonCompte<TXiPassageInfirmerie>(Eleves, Issues, TypesIntervention));
    Ajouter(ActesPassages =
                CreerNonCompte<TXiRelationActeMedicalPassageInfirmerie>(Actes, Passages));
    Ajouter(SymptomesPassages =
                CreerNonCompte<TXiRelationSymptomeMedicalPassageInfirmerie>(Passages, Symptomes));
  }
  // Reads the members set by CreerTables, so it must run after it. One table may serve several
  // enumerations: Retards and Punitions each appear both as a convocation kind and as an event
  // kind, under separate type information.
  void DeclarerGenres() override {
    GenresAssoc()->Declarer(InfoType<TypeGenreIndividuAuteur>(), int64_t(GIA_Professeur),
                            Professeurs);
    GenresAssoc()->Declarer(InfoType<TypeGenreIndividuAuteur>(), int64_t(GIA_Personnel),
                            Personnels);
    // The common pointer type lets generic tables and real ones such as Entrees stand in one list.
    // CVS_Observation leads to Entrees, the pupils' entries, and not to Observations.
    const std::pair<TypeGenreConvocationVieScolaire, TXiClientServeur_*> LConvocations[] = {
        {CVS_Retard, Retards},
        {CVS_Absence, Absences},
        {CVS_Observation, Entrees},
        {CVS_Punition, Punitions}};
    for (const auto& [g, t] : LConvocations)
      GenresAssoc()->Declarer(InfoType<TypeGenreConvocationVieScolaire>(), int64_t(g), t);
    // The three kinds of owner all lead to generic tables, so a test must first add a row there to
    // have a number to name.
    const std::pair<TypeGenreProprietaireDocJointEleve, TXiClientServeur_*> LProprietaires[] = {
        {GPDJE_Professeur, Professeurs},
        {GPDJE_Personnel, Personnels},
        {GPDJE_Responsable, Responsables}};
    for (const auto& [g, t] : LProprietaires)
      GenresAssoc()->Declarer(InfoType<TypeGenreProprietaireDocJointEleve>(), int64_t(g), t);
    // GEVS_MemoEleve leads to the real table of memos, the other three kinds to generic ones.
    const std::pair<TypeGenreEvenementVS, TXiClientServeur_*> LEvenements[] = {
        {GEVS_Punition, Punitions},
        {GEVS_Sanction, Sanctions},
        {GEVS_Retard, Retards},
        {GEVS_MemoEleve, Memos}};
    for (const auto& [g, t] : LEvenements)
      GenresAssoc()->Declarer(InfoType<TypeGenreEvenementVS>(), int64_t(g), t);
  }

  TXiEssaiSco* Eleves = nullptr;
  TXiEssaiSco* Professeurs = nullptr;
  TXiEssaiSco* Personnels = nullptr;
  TXiEssaiSco* Punitions = nullptr;
  TXiEssaiSco* Retards = nullptr;
  TXiEssaiSco* Absences = nullptr;
  TXiEssaiSco* LettresEnvoyees = nullptr;
  TXiEssaiSco* SMSTypes = nullptr;
  TXiEssaiSco* ObjetsDossier = nullptr;
  TXiEssaiSco* Responsables = nullptr;
  TXiEssaiSco* Sanctions = nullptr;
  TXiObservation* Observations = nullptr;
  // Target of the kind CVS_Observation, so a convocation of that kind names a row of this table.
  TXiObservationIndividuEleve* Entrees = nullptr;
  TXiRelationObservationIndividu* Listes = nullptr;
  TXiMemoEleve* Memos = nullptr;
  TXiMedia* Medias = nullptr;
  TXiCommunication* Communications = nullptr;
  TXiConvocationVieScolaire* Convocations = nullptr;
  TXiConvocationVieScolaireEvenement* EvenementsConvocation = nullptr;
  TXiFichierExterne* FichiersExternes = nullptr;
  TXiDocJointEleve* Documents = nullptr;
  TXiRelationDocJointEleveEvenementVS* DocumentsEvenements = nullptr;
  TXiIssueInterventionInfirmerie* Issues = nullptr;
  TXiTypeInterventionInfirmerie* TypesIntervention = nullptr;
  TXiSymptomeMedical* Symptomes = nullptr;
  TXiActeMedical* Actes = nullptr;
  TXiPassageInfirmerie* Passages = nullptr;
  TXiRelationActeMedicalPassageInfirmerie* ActesPassages = nullptr;
  TXiRelationSymptomeMedicalPassageInfirmerie* SymptomesPassages = nullptr;

 protected:
  // Keeps a test from deleting the base itself; the holder calls Detruire.
  ~TBaseVieScolaireEssai() override = default;

 private:
  // Takes the pointer that the assignment in the call has just stored, as the common table type.
  void Ajouter(TXiClientServeur_* ATable) { AjouterTable(ATable); }
};

// The base, freed at the end of the test.
class TBaseVieScolaireEssaiPossedee {
 public:
  TBaseVieScolaireEssaiPossedee() : FBase(CreerNonCompte<TBaseVieScolaireEssai>()) {}
  // Ends the base even when a test stops early on a failed check or an exception.
  ~TBaseVieScolaireEssaiPossedee() { FBase->Detruire(); }
  // Copying is barred because each copy would call Detruire on the same base.
  TBaseVieScolaireEssaiPossedee(const TBaseVieScolaireEssaiPossedee&) = delete;
  TBaseVieScolaireEssaiPossedee& operator=(const TBaseVieScolaireEssaiPossedee&) = delete;
  // Gives a modifiable base even through a const holder, since the holder's constness covers the
  // pointer and not what it points to.
  TBaseVieScolaireEssai* operator->() const { return FBase; }

 private:
  TBaseVieScolaireEssai* FBase;
};

// A row of the table, prepared by its defaults, then filled by AFiller.
template <class T, class F>
uint32_t LigneVS(TXiSco<T>* ATable, F AFiller) {
  T r;
  // Sets the defaults first; after the filler it would undo the filler's work.
  ATable->InitialiserArticle(&r);
  AFiller(r);
  // Hands back the row's number, which a test keeps to refer to the row.
  return ATable->CreerArticle(r);
}

// Rows of a generic table, numbered from 1.
inline void LignesGeneriques(TXiEssaiSco* ATable, int ANombre) {
  // The numbers are not returned, so a caller counts on the table being empty at the start: three
  // rows then have numbers 1 to 3.
  for (int i = 0; i < ANombre; ++i)
    LigneVS(ATable, [&](base_sco_essai::TypeEssaiSco& r) {
      // Names differ by their last letter: "na", "nb", "nc". Past 26 rows the character after "z"
      // is used, so names stay distinct but are no longer letters.
      r.Nom = u"n" + UString(1, char16_t(u'a' + i));
    });
}

// A date and time of 2026.
inline TDateTime DH(int32_t AMois, int32_t AJour, int32_t AHeure = 0, int32_t AMinute = 0,
                    int32_t ASeconde = 0) {
  // The time is summed in whole seconds, then divided by a floating-point 86400 to keep the
  // fraction: 8 h 30 gives 30600 / 86400, about 0.354 of a day. An integer divisor would drop it
  // to 0.
  return EncoderDate(2026, AMois, AJour) + (AHeure * 3600 + AMinute * 60 + ASeconde) / 86400.0;
}

}  // namespace tessaron::base_vie_scolaire_essai
