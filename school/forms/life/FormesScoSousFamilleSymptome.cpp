// Stored forms of the specialities, internships, page statistics of the web
// spaces, pupils' statuses, hosting structures, follow-ups of absences and
// internships, internship subjects and medical symptoms, with the initial
// symptoms.
#include "school/forms/life/FormesScoSousFamilleSymptome.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/settings/FormesScoSousFamilleSymptomeOutils.h"
#include "school/interfaces/life/ServiceSco_StatsPageInternet.h"
#include "school/interfaces/life/ServiceSco_SymptomeMedical.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

// TNetSuiviStageScoAvant22_0_0 writes this text into the comment of a follow-up whose letter was a
// free one, so it ends up as stored data and not just as a message.
TS_RESOURCESTRING(RS_CourrierLibreStage, u"Courrier libre envoyé au(x) maître(s) de stage");
// These seven labels name a newly created symptom and also serve as the search key for an existing
// one that does not carry its origin. With a changed text, such a symptom would no longer be
// matched.
TS_RESOURCESTRING(RS_SymptomeBrulure, u"Brûlure");
TS_RESOURCESTRING(RS_SymptomeCoupure, u"Coupure");
TS_RESOURCESTRING(RS_SymptomeFievre, u"Fièvre");
TS_RESOURCESTRING(RS_SymptomeFoulure, u"Foulure");
TS_RESOURCESTRING(RS_SymptomeMauxDeTete, u"Maux de tête");
TS_RESOURCESTRING(RS_SymptomeMauxDeVentre, u"Maux de ventre");
TS_RESOURCESTRING(RS_SymptomeMembreCasse, u"Membre cassé");

namespace sous_famille_symptome {

// --- SPECIALITE.

class TNetSpecialite : public TNetXiScoType<TypeSpecialite, TypeNetSpecialite> {
 public:
  TS_CLASSE(TNetSpecialite, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Each entry pairs a stored identifier with the number field it becomes in memory. The names are
  // strings, which the compiler does not check against the records, so a renamed field has to be
  // renamed here too.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(
        Ref(u"IdentOrientation", u"NumeroOrientation", TXiOrientation::ClasseStatique(), true));
    // Optional, since the last argument of Ref is left out; the orientation above is mandatory.
    r.push_back(Ref(u"IdentSecteurDActivite", u"NumeroSecteurDActivite",
                    TXiSecteurDActivite::ClasseStatique()));
  }
};

// --- STAGE.

void ReferencesStage(std::vector<TReferenceStockee>& r, bool AAncienne) {
  // The pupil is mandatory in both internship layouts, and the session and the offer are optional
  // in both. Only the company and the subject change status, through AAncienne.
  r.push_back(Ref(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  r.push_back(
      Ref(u"IdentSessionDeStage", u"NumeroSessionDeStage", TXiSessionDeStage::ClasseStatique()));
  r.push_back(Ref(u"IdentOffreDeStage", u"NumeroOffreDeStage", TXiOffreDeStage::ClasseStatique()));
  // An older record must name its company and, below, its subject. The current form passes false,
  // so an internship with neither is admitted.
  r.push_back(
      Ref(u"IdentEntreprise", u"NumeroEntreprise", TXiEntreprise::ClasseStatique(), AAncienne));
  r.push_back(Ref(u"IdentSujetDeStage", u"NumeroSujetDeStage", TXiSujetDeStage::ClasseStatique(),
                  AAncienne));
}

// Current internship form. It adds the historical session to the shared references; the older
// layout has no such field, which is why that reference cannot move into ReferencesStage.
class TNetStage : public TNetXiScoType<TypeStage, TypeNetStage> {
 public:
  TS_CLASSE(TNetStage, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesStage(r, false);
    r.push_back(Ref(u"IdentSessionStageHistorique", u"NumeroSessionStageHistorique",
                    TXiSessionDeStageHistorique::ClasseStatique()));
  }
};

class TNetStageScoAvant22_0_0 : public TNetXiScoTypeAncien<TypeStage, TypeNetStageScoAvant22_0_0> {
 public:
  TS_CLASSE(TNetStageScoAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesStage(r, true); }
  void ApresConversionDepuisNet(const TypeNetStageScoAvant22_0_0& s, TypeStage& m, IPtr<IErreur>&,
                                int32_t) override {
    // The older record can hold a date whatever its state. With Etat 2 the date is kept; with Etat
    // 1 and a stored date, memory gets a default TDateTime, so an internship that was not
    // interrupted does not come out with an interruption date.
    m.DateInterruption = s.Etat == 2 ? s.DateInterruption : TDateTime();
  }
};

// --- STATSPAGEINTERNET.

class TNetStatsPageInternet
    : public TNetXiScoType<TypeStatsPageInternet, TypeNetStatsPageInternet> {
 public:
  TS_CLASSE(TNetStatsPageInternet, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// One record per visit: each folds into the day's article of its tab and
// space, when there is one and the base has the statistics service. A base
// read without conversion (a stream of commands, not a whole base) copies
// the records as the current form does.
// Only NombreDAcces is added: the merged record's views and time on page are
// dropped with it.
class TNetStatsPageInternetAvant24_0_5_13
    : public TNetXiScoTypeAncien<TypeStatsPageInternet, TypeNetStatsPageInternet> {
 public:
  TS_CLASSE(TNetStatsPageInternetAvant24_0_5_13, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  // Runs after the generic copy, so m already holds the visit. The record then goes one of two
  // ways: left in m to become an article of its own, or added to the day's article and given up
  // through e.
  void ApresConversionDepuisNet(const TypeNetStatsPageInternet&, TypeStatsPageInternet& m,
                                IPtr<IErreur>& e, int32_t) override {
    // The owner need not be a TNetBase. The cast then gives null, the stream test is skipped and
    // the merge is tried.
    TNetBase* b = dynamic_cast<TNetBase*>(GetOwner());
    // With both states set, a whole base is being read and the merge goes on. With the stream
    // state alone the record is left exactly as read, time of day included.
    if (b && b->AEtat(CEtatLectureFlux) && !b->AEtat(CEtatFluxBaseComplete)) return;
    auto* t = dynamic_cast<TXiStatsPageInternet*>(GetTable());
    IPtr<IServiceStatsPageInternet> s = ServiceRecense<IServiceStatsPageInternet>(GetBase());
    // Leaves before the date is cut, so without the table or the service the record also stays as
    // read.
    if (!t || !s) return;
    // Cut before the search and kept when nothing is found: 45000.75 becomes 45000. The first
    // visit of a day thus enters the table under the bare day, where the later visits of the same
    // tab and space find it.
    m.Date = std::trunc(m.Date.Valeur);
    const uint32_t n = t->ChercherParJour(m.Onglet, m.Espace, m.Date);
    // No article for that day yet: this record becomes it.
    if (n == 0) return;
    TypeStatsPageInternet r;
    // The present count is needed for the sum. If the article cannot be read, the visit is kept as
    // its own record instead of replacing an unknown total.
    if (!t->Lire(n, r)) return;
    // The service is given the new total, not an increment: a day's article with 12 accesses and a
    // record with 3 give 15.
    s->ModifierNombreDAcces(n, r.NombreDAcces + m.NombreDAcces);
    // Set last, once the count has been passed on. Without this error the visit would be counted
    // twice, in the day's article and as a record of its own.
    e = Nouveau<TErreurAbandonLectureArticle>(UString());
  }
};

// --- STATUTELEVE, STRUCTUREACCUEIL.

class TNetStatutEleve : public TNetXiScoType<TypeStatutEleve, TypeNetStatutEleve> {
 public:
  TS_CLASSE(TNetStatutEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetStructureAccueil : public TNetXiScoType<TypeStructureAccueil, TypeNetStructureAccueil> {
 public:
  TS_CLASSE(TNetStructureAccueil, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // Optional: a hosting structure may have no contact details.
    r.push_back(Ref(u"IdentCoordonnees", u"NumeroCoordonnees", TXiCoordonnees::ClasseStatique()));
  }
};

// --- SUIVIABSENCERETARD.

class TNetSuiviAbsenceRetard
    : public TNetXiScoType<TypeSuiviAbsenceRetard, TypeNetSuiviAbsenceRetard> {
 public:
  TS_CLASSE(TNetSuiviAbsenceRetard, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // No fixed target class is given here. The table of the resource depends on the kind held in
    // GenreAbsenceRetard, so the entry names that field and the enumeration that describes it.
    TReferenceStockee LElement{.ChampIdent = u"IdentRessource",
                               .ChampNumero = u"NumeroElement",
                               .Obligatoire = true,
                               .ChampGenre = u"GenreAbsenceRetard",
                               .TypeGenre = InfoType<TypeGenreAbsenceRetard>()};
    r.push_back(LElement);
    // Letter type and text message type are both optional, so a follow-up can have either, both or
    // neither.
    r.push_back(Ref(u"IdentLettreType", u"NumeroLettreType", TXiLettreType::ClasseStatique()));
    r.push_back(Ref(u"IdentSMSType", u"NumeroSMSType", TXiSMSType::ClasseStatique()));
  }
  // The kind is stored on two bytes, which the generic copies leave alone:
  // carried here both ways (its element was translated by the stored kind).
  void ApresConversionDepuisNet(const TypeNetSuiviAbsenceRetard& s, TypeSuiviAbsenceRetard& m,
                                IPtr<IErreur>& e, int32_t) override {
    // The stored value has 16 bits and may lie past the last accepted kind, so the cast is made
    // only within the range. A larger value leaves the kind of m as it was, and no error is set
    // here.
    if (s.GenreAbsenceRetard <= GAR_AbsenceInternat)
      m.GenreAbsenceRetard = static_cast<TypeGenreAbsenceRetard>(s.GenreAbsenceRetard);
    // The references of the two exchanges sit inside a nested record and are not listed in
    // DeclarerReferences, so they are translated here, one exchange at a time.
    VersMemoire(s.Envoi, m.Envoi, e);
    VersMemoire(s.Reponse, m.Reponse, e);
  }
  // Mirror of the reading hook. VersStockage has to cover the same four fields as VersMemoire,
  // otherwise a value would be lost when a base is written and read again.
  void ApresConversionVersNet(const TypeSuiviAbsenceRetard& m, TypeNetSuiviAbsenceRetard& s,
                              IPtr<IErreur>& e, uint32_t, int32_t) override {
    s.GenreAbsenceRetard = static_cast<uint16_t>(m.GenreAbsenceRetard);
    VersStockage(m.Envoi, s.Envoi, e);
    VersStockage(m.Reponse, s.Reponse, e);
  }

 private:
  // Gives null when the form has no base; the translation functions receive that null as their
  // table.
  TXiClientServeur_* Table(const TClasse& c) const {
    return GetBase() ? GetBase()->GetTableDeClasse(c) : nullptr;
  }
  void VersMemoire(const TypeNetEchange& s, TypeEchangeSuivi& m, IPtr<IErreur>& e) {
    // The medium and the staff member are both passed as optional (false), so neither is required
    // of an exchange.
    m.NumeroMedia = TraduireIdentEnNumero(Table(TXiMedia::ClasseStatique()), s.IdentMedia, false,
                                          GetTable(), e);
    m.NumeroPersonnel = TraduireIdentEnNumero(Table(TXiPersonnel::ClasseStatique()),
                                              s.IdentPersonnel, false, GetTable(), e);
    m.Date = s.Date;
    m.Interlocuteur = s.Interlocuteur;
  }
  void VersStockage(const TypeEchangeSuivi& m, TypeNetEchange& s, IPtr<IErreur>& e) {
    s.IdentMedia = TraduireNumeroEnIdent(Table(TXiMedia::ClasseStatique()), m.NumeroMedia, false,
                                         GetTable(), e);
    s.IdentPersonnel = TraduireNumeroEnIdent(Table(TXiPersonnel::ClasseStatique()),
                                             m.NumeroPersonnel, false, GetTable(), e);
    s.Date = m.Date;
    s.Interlocuteur = m.Interlocuteur;
  }
};

// --- SUIVISTAGE.

void ReferencesSuiviStage(std::vector<TReferenceStockee>& r) {
  // These five references are common to the three follow-up layouts. The letter type is not among
  // them because it can hold KLettreTypeLibre, which is no article; each form deals with it in its
  // hook.
  r.push_back(Ref(u"IdentStage", u"NumeroStage", TXiStage::ClasseStatique(), true));
  r.push_back(
      Ref(u"IdentObjetDossier", u"NumeroObjetDossier", TXiObjetDossier::ClasseStatique(), true));
  r.push_back(Ref(u"IdentLieuDossier", u"NumeroLieuDossier", TXiLieuDossier::ClasseStatique()));
  r.push_back(Ref(u"IdentSMSType", u"NumeroSMSType", TXiSMSType::ClasseStatique()));
  r.push_back(
      Ref(u"IdentMaitreDeStage", u"NumeroMaitreDeStage", TXiMaitreDeStage::ClasseStatique()));
}

// The kinds whose author is an article of a table. The wide parameter takes the stored byte as
// well as the kind in memory, so reading and writing apply the same test.
bool AuteurSuiviAvecTable(int64_t AGenre) {
  return AGenre == GIA_Personnel || AGenre == GIA_Professeur;
}

// The letter, the free letter (all bits) copied as it is, and the author
// (none for GIA_Administratif, "Individu inexistant" for the kinds without
// table here) of the forms from 22 on.
template <class TNet>
class TNetSuiviStageAuteur : public TNetXiScoType<TypeSuiviStage, TNet> {
 public:
  using TFormeStockeeGenerique<TypeSuiviStage, TNet, TNetXiSco>::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesSuiviStage(r); }
  void ApresConversionDepuisNet(const TNet& s, TypeSuiviStage& m, IPtr<IErreur>& e,
                                int32_t) override {
    // KLettreTypeLibre is a marker and not the identifier of a letter, so it must bypass the
    // translation. Other values are looked up as an optional reference.
    m.NumeroLettreType =
        s.IdentLettreType == KLettreTypeLibre
            ? KLettreTypeLibre
            : TraduireIdentEnNumero(LettresTypes(), s.IdentLettreType, false, this->GetTable(), e);
    // Set to 0 before the kind is examined, so an administrative author and an unknown kind both
    // end without a person; only the unknown kind is reported.
    m.NumeroIndividu = 0;
    // The table follows from the kind in the same record, so the author cannot be declared with
    // Ref and a fixed class. Once the kind has a table, the person is mandatory (true).
    if (AuteurSuiviAvecTable(s.GenreIndividu))
      m.NumeroIndividu = TraduireIdentEnNumero(
          TableDeGenre(this->GetBase(), InfoType<TypeGenreIndividuAuteur>(), s.GenreIndividu),
          s.IdentIndividu, true, this->GetTable(), e);
    else if (s.GenreIndividu != GIA_Administratif)
      this->ErreurConversionLecture(e, Charger(RS_IndividuInexistant));
  }
  void ApresConversionVersNet(const TypeSuiviStage& m, TNet& s, IPtr<IErreur>& e, uint32_t,
                              int32_t) override {
    s.IdentLettreType =
        m.NumeroLettreType == KLettreTypeLibre
            ? KLettreTypeLibre
            : TraduireNumeroEnIdent(LettresTypes(), m.NumeroLettreType, false, this->GetTable(), e);
    // An administrative author is written as 0, whatever NumeroIndividu holds in memory.
    s.IdentIndividu = 0;
    if (AuteurSuiviAvecTable(m.GenreIndividu))
      s.IdentIndividu = TraduireNumeroEnIdent(
          TableDeGenre(this->GetBase(), InfoType<TypeGenreIndividuAuteur>(), m.GenreIndividu),
          m.NumeroIndividu, true, this->GetTable(), e);
    else if (m.GenreIndividu != GIA_Administratif)
      this->ErreurConversionEcriture(e, Charger(RS_IndividuInexistant));
  }

 private:
  // GetBase() comes from a base class that depends on TNet, so it has to be reached through
  // this->; the bare name would not be found there.
  TXiClientServeur_* LettresTypes() const {
    return this->GetBase() ? this->GetBase()->GetTableDeClasse(TXiLettreType::ClasseStatique())
                           : nullptr;
  }
};

class TNetSuiviStage : public TNetSuiviStageAuteur<TypeNetSuiviStage> {
 public:
  TS_CLASSE(TNetSuiviStage, TNetXiSco)
  using TNetSuiviStageAuteur::TNetSuiviStageAuteur;
};

// Reads the follow-ups stored from 22 up to 23, whose letter and author work as in the current
// form. It shares the current form's template instead of the older-form base, and therefore has to
// refuse writing itself.
class TNetSuiviStageScoAvant23_0_0 : public TNetSuiviStageAuteur<TypeNetSuiviStageScoAvant23_0_0> {
 public:
  TS_CLASSE(TNetSuiviStageScoAvant23_0_0, TNetXiSco)
  using TNetSuiviStageAuteur::TNetSuiviStageAuteur;
  // Overrides the whole conversion, so the exception comes before a field is written. The refusal
  // is thrown, not returned through the error parameter.
  void ConvertirVersNet(const TypeSuiviStage&, TypeNetSuiviStageScoAvant23_0_0&, IPtr<IErreur>&,
                        uint32_t, int32_t) final {
    throw EInvalidOperation(u"Forme ancienne " + GetNom() + u" : écriture impossible");
  }

 protected:
  void ApresConversionDepuisNet(const TypeNetSuiviStageScoAvant23_0_0& s, TypeSuiviStage& m,
                                IPtr<IErreur>& e, int32_t AMode) override {
    // This override replaces the template's hook, so it has to be called by hand; without it the
    // letter and the author would stay untranslated.
    TNetSuiviStageAuteur::ApresConversionDepuisNet(s, m, e, AMode);
    // The layout has no such field, so the value is fixed here: follow-ups of that age are read as
    // unpublished.
    m.PublicationWeb = false;
  }
};

// No author; a free letter becomes no letter and the free-letter comment.
class TNetSuiviStageScoAvant22_0_0
    : public TNetXiScoTypeAncien<TypeSuiviStage, TypeNetSuiviStageScoAvant22_0_0> {
 public:
  TS_CLASSE(TNetSuiviStageScoAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesSuiviStage(r); }
  void ApresConversionDepuisNet(const TypeNetSuiviStageScoAvant22_0_0& s, TypeSuiviStage& m,
                                IPtr<IErreur>& e, int32_t) override {
    // The free letter loses its marker here: the follow-up gets letter number 0, and the fixed
    // text takes the place of the comment read from the record.
    if (s.IdentLettreType == KLettreTypeLibre) {
      m.NumeroLettreType = 0;
      m.Commentaire = Charger(RS_CourrierLibreStage);
    } else {
      m.NumeroLettreType = TraduireIdentEnNumero(
          GetBase() ? GetBase()->GetTableDeClasse(TXiLettreType::ClasseStatique()) : nullptr,
          s.IdentLettreType, false, GetTable(), e);
    }
    // GIA_Administratif is the kind that needs no person, so a follow-up read from this layout can
    // later be written by the current form without the "Individu inexistant" error.
    m.GenreIndividu = GIA_Administratif;
    m.NumeroIndividu = 0;
    m.PublicationWeb = false;
  }
};

// --- SUJETDESTAGE, SYMPTOMEMEDICAL.

class TNetSujetDeStage : public TNetXiScoType<TypeSujetDeStage, TypeNetSujetDeStage> {
 public:
  TS_CLASSE(TNetSujetDeStage, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The origin carried by this record is what the initial-article manager below uses to recognise a
// symptom whose label has been changed.
class TNetSymptomeMedical : public TNetXiScoType<TypeSymptomeMedical, TypeNetSymptomeMedical> {
 public:
  TS_CLASSE(TNetSymptomeMedical, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- Initial articles.

// The seven symptoms: by origin; the label look-up, the creation (through
// the symptom service) and the origin only in mode 0.
class TGestionnaireArticlesInitiauxSymptomeMedical : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // For each symptom the steps are: search, create if missing, give the origin, then report the
  // number. With ARechercheSeule true only the first and the last are done.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiSymptomeMedical* t = FBaseXiSco->XiSymptomeMedical();
    if (!t) return;
    // The order is part of the data: the label at index k belongs to origin k + 1, so
    // RS_SymptomeFievre at index 2 goes with origin 3. Moving or inserting a label would attach
    // the texts to the wrong origins.
    const TChaineRessource* const LLibelles[] = {&RS_SymptomeBrulure,    &RS_SymptomeCoupure,
                                                 &RS_SymptomeFievre,     &RS_SymptomeFoulure,
                                                 &RS_SymptomeMauxDeTete, &RS_SymptomeMauxDeVentre,
                                                 &RS_SymptomeMembreCasse};
    for (size_t k = 0; k < std::size(LLibelles); ++k) {
      const auto LOrigine = static_cast<TypeOrigineCreationSymptomeMedical>(k + 1);
      const UString LLibelle = Charger(*LLibelles[k]);
      bool LParOrigine = false;
      // LParOrigine comes back telling how the symptom was found, which decides below whether the
      // origin still has to be written.
      uint32_t n = ChercherOrigineOuLibelle(t, LOrigine, LLibelle, !ARechercheSeule, LParOrigine);
      if (!ARechercheSeule) {
        if (n == 0) {
          // The service is obtained inside the try as well, so a failure to get it is traced like
          // a failed creation and the loop goes on to the next symptom.
          try {
            ServiceRequis<IServiceSymptomeMedical>(FBaseXiSco)->Creer(LLibelle, n);
          } catch (...) {
            // Creer receives n as its result, so it is put back to 0 to keep a number set before
            // the failure from being used below.
            n = 0;
            TracerEchecArticleInitial(t, LOrigine, MessageDe(std::current_exception(), u"?"));
          }
        }
        // Reached for a symptom just created or matched by its label. Once it has the origin,
        // later passes find it that way even if its label changes; one already found by origin
        // needs no write.
        if (n != 0 && !LParOrigine) DonnerOrigine(t, n, LOrigine);
      }
      // Called for each symptom in both modes, with 0 when it was neither found nor created.
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }
};

}  // namespace sous_famille_symptome

// --- Declarations.

using namespace sous_famille_symptome;

// The static is built at the first call and then lives as long as the program, so the reference
// returned, and a pointer taken from it, stay valid. The other declaration functions rely on the
// same rule.
const TDeclarationTableStockee& DeclarationSpecialite() {
  static const TDeclarationTableStockee d =
      Simple(u"SPECIALITE", TXiSpecialite::ClasseStatique(), &ConstruireForme<TNetSpecialite>,
             {V20, V20, TypeVersion(), TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationStage() {
  // The lambda allows the older forms to be added to a working copy before the result becomes
  // const.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        Simple(u"STAGE", TXiStage::ClasseStatique(), &ConstruireForme<TNetStage>,
               {V20, V20, TypeVersion{10, 0, 0, 0}, TypeVersion()});
    // The version is the bound below which the older form applies: files from 22 on use the
    // current one.
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetStageScoAvant22_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationStatsPageInternet() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        Simple(u"STATSPAGEINTERNET", TXiStatsPageInternet::ClasseStatique(),
               &ConstruireForme<TNetStatsPageInternet>,
               {V20, TypeVersion{16, 0, 0, 0}, TypeVersion(), TypeVersion()});
    r.FormesAnciennes = {
        {TypeVersion{24, 0, 5, 13}, &ConstruireForme<TNetStatsPageInternetAvant24_0_5_13>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationStatutEleve() {
  static const TDeclarationTableStockee d =
      Simple(u"STATUTELEVE", TXiStatutEleve::ClasseStatique(), &ConstruireForme<TNetStatutEleve>,
             {V20, TypeVersion(), TypeVersion{10, 0, 0, 0}, TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationStructureAccueil() {
  static const TypeVersion v{22, 0, 0, 0};
  static const TDeclarationTableStockee d =
      Simple(u"STRUCTUREACCUEIL", TXiStructureAccueil::ClasseStatique(),
             &ConstruireForme<TNetStructureAccueil>, {v, v, v, v});
  return d;
}

const TDeclarationTableStockee& DeclarationSuiviAbsenceRetard() {
  static const TDeclarationTableStockee d =
      Simple(u"SUIVIABSENCERETARD", TXiSuiviAbsenceRetard::ClasseStatique(),
             &ConstruireForme<TNetSuiviAbsenceRetard>, {V20, V20, TypeVersion(), TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationSuiviStage() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        Simple(u"SUIVISTAGE", TXiSuiviStage::ClasseStatique(), &ConstruireForme<TNetSuiviStage>,
               {V20, V20, TypeVersion{10, 0, 0, 0}, TypeVersion()});
    // The bounds rise and split the versions in three: below 22 the form without author, from 22
    // up to 23 the form without PublicationWeb, and from 23 the current form.
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetSuiviStageScoAvant22_0_0>},
                         {TypeVersion{23}, &ConstruireForme<TNetSuiviStageScoAvant23_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSujetDeStage() {
  static const TDeclarationTableStockee d =
      Simple(u"SUJETDESTAGE", TXiSujetDeStage::ClasseStatique(), &ConstruireForme<TNetSujetDeStage>,
             {V20, TypeVersion{16, 0, 0, 0}, TypeVersion{10, 0, 0, 0}, TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationSymptomeMedical() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        Simple(u"SYMPTOMEMEDICAL", TXiSymptomeMedical::ClasseStatique(),
               &ConstruireForme<TNetSymptomeMedical>, {V20, V20, TypeVersion(), TypeVersion()});
    // Gives the table its manager of initial articles, the one such entry among the declarations
    // here. Each call makes a new manager for the base it is given.
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxSymptomeMedical>(b);
    };
    return r;
  }();
  return d;
}

// Stores addresses, not copies, which holds because each declaration is a static of its function.
// A new table has to be added to this list, or its declaration is not passed on.
void AjouterDeclarationsSousFamilleSymptome(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationSpecialite(), &DeclarationStage(), &DeclarationStatsPageInternet(),
        &DeclarationStatutEleve(), &DeclarationStructureAccueil(), &DeclarationSuiviAbsenceRetard(),
        &DeclarationSuiviStage(), &DeclarationSujetDeStage(), &DeclarationSymptomeMedical()})
    AListe.push_back(d);
}

}  // namespace tessaron
