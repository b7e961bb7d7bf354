// The verifiers of the teachers and the staff (lost logins replaced by
// fresh ones, the teachers' names with surrounding blanks, their national
// identifiers and correspondences), of the staff's and absent teachers'
// links and of the absence motives' statuses.
#include <map>
#include <set>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/verification/CorrecteurAuthentifiant.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks the records of teachers, staff, their links and absence motives, and repairs those that
// break a rule. A record check pairs a Tester, which leaves AErreur null when it has nothing to
// report, with a correction that goes through a service, edits the record in place or gives up.
// NbCorrections separates the first attempt from later ones, where the teacher checks turn to a
// last resort or stop. The correspondence check carries state from Tester to Corriger, so both
// must run in that order on the same object. The declarations at the end tie each table name to
// its field correctors and record checks.
TS_RESOURCESTRING(RS_ProfExisteSansEspace, u"Le professeur numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_ProfContientEspaces,
                  u"Le nom ou prénom du professeur numéro %d contient des espaces");
TS_RESOURCESTRING(RS_ProfCorrectionNom, u"Correction nom et prénom du professeur numéro %d");
TS_RESOURCESTRING(RS_ProfSuppression, u"Suppression du Professeur numéro %d");
TS_RESOURCESTRING(RS_ProfNumeroIndividu,
                  u"NumeroIndividu non vide et non connu dans la table des professeurs STS numéro "
                  u"%d");
TS_RESOURCESTRING(RS_ProfCorrectionNumeroIndividu, u"Correction NumeroIndividu pour  numéro %d");
// This text has no %d, so it is loaded with Charger instead of Format; the record's number reaches
// the report through GenerationErreurStandard.
TS_RESOURCESTRING(RS_ProfDoublonHistorique,
                  u"Erreur doublon sur le nom Professeur historique/Professeur");
TS_RESOURCESTRING(RS_ProfCorrespondances,
                  u"Le professeur numéro %d est en correspondance avec plusieurs professeurs STS "
                  u"pour un même établissement");
TS_RESOURCESTRING(RS_ProfCorrespondancesSupprimees,
                  u"Suppression des correspondances superflues du professeur %d");
TS_RESOURCESTRING(RS_ProfCorrespondanceEchec,
                  u"Echec à la correction de la correspondance du professeur %d Voir pourquoi");
TS_RESOURCESTRING(RS_MotifStatutManquant,
                  u"StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource "
                  u"numéro %d");

namespace {

// Common base of the four teacher checks: it gives them typed access to the table they read and to
// the service through which they write.
class TVerificationProfesseur : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationProfesseur, TVerificationArticleSco)

 protected:
  // The cast is not checked at run time. It holds because these checks are listed in the
  // declaration made for TXiProfesseur; listing one under another table would read the wrong type.
  TXiProfesseur* Table() const { return static_cast<TXiProfesseur*>(FXiObj); }
  IPtr<IServiceProfesseur> Service() const { return ServiceRequis<IServiceProfesseur>(FBaseXi); }
};

// Name and first name with surrounding blanks: trimmed and suffixed once,
// the teacher deleted at the next attempt with every blocking kind forced
// (its marks and evaluations go with it, as the report's line says).
class TVerificateurClesUniquesSansTrimDeProfesseur : public TVerificationProfesseur {
 public:
  TS_CLASSE(TVerificateurClesUniquesSansTrimDeProfesseur, TVerificationProfesseur)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    // AErreur may still hold the result of an earlier call, so it is cleared before any early
    // return: a null pointer means nothing to report.
    AErreur.reset();
    TypeProfesseur p;
    if (!Table()->Lire(n, p)) return;
    const UString LNom = Rogne(p.Nom), LPrenom = Rogne(p.Prenom);
    // A name and a first name that both equal their trimmed form are accepted here, even if
    // another teacher bears the same pair; the check is about blanks, not about homonyms.
    if (LNom == p.Nom && LPrenom == p.Prenom) return;
    // The text depends on whether the trimmed pair is already taken. With "A " stored for teacher
    // 5 and "A" for teacher 3, under the same first name, Autre returns 3 and the report says the
    // teacher already exists without blanks; if Autre returns 0, it says that the name holds
    // blanks.
    AErreur = GenerationErreurStandard(
        Format(Autre(n, LNom, LPrenom) != 0 ? RS_ProfExisteSansEspace : RS_ProfContientEspaces,
               {n}),
        n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // The first attempt keeps the teacher and rewrites the name. Once the write has taken, both
    // fields are trimmed and Tester accepts them, so the deletion below is reached when that
    // repair did not hold.
    if (AOptions.NbCorrections == 1) {
      TypeProfesseur p = Table()->Article(n);
      const UString LNom = Rogne(p.Nom), LPrenom = Rogne(p.Prenom);
      // The predicate is true while another teacher holds the candidate pair. The same suffix goes
      // on the name and the first name, here and in the two assignments below, so the pair that
      // was found free is exactly the pair that is written.
      const UString LSuffixe =
          NomLibre(u"", [&](const UString& s) { return Autre(n, LNom + s, LPrenom + s) != 0; },
                   {.Max = 99, .AuDela = true});
      p.Nom = LNom + LSuffixe;
      p.Prenom = LPrenom + LSuffixe;
      Service()->ModifierSurModele(n, p, false);
      AErreur = Nouveau<TErreur>(Format(RS_ProfCorrectionNom, {n}));
      AOptions.Continuer = true;
      return;
    }
    // The flag is raised before the deletion, so it is already set if Supprimer throws. The
    // success text is built after the call and therefore appears only when the deletion returned
    // normally.
    AOptions.SetInterrompu(true);
    Service()->Supprimer(n, TousForcagesSR(), {});
    AErreur = Nouveau<TErreur>(Format(RS_ProfSuppression, {n}));
  }

 private:
  // Number of a different teacher bearing this exact pair, or 0. Finding n itself counts as free;
  // without that test a teacher could be reported as its own duplicate.
  uint32_t Autre(uint32_t n, const UString& ANom, const UString& APrenom) const {
    const uint32_t k = Table()->ChercherProfesseurParNomPrenom(ANom, APrenom);
    return k == n ? 0 : k;
  }
};

// A teacher's NumeroIndividu, when filled, must match that of a national teacher in one of the
// base's establishments. The correction empties the field and leaves the rest of the record as it
// was.
class TVerificateurNumeroIndividuDeProfesseur : public TVerificationProfesseur {
 public:
  TS_CLASSE(TVerificateurNumeroIndividuDeProfesseur, TVerificationProfesseur)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeProfesseur p;
    // An empty identifier is valid. This is also what ends the repair: after Corriger has cleared
    // the field, the next test returns here.
    if (!Table()->Lire(n, p) || p.NumeroIndividu.empty()) return;
    TXiProfesseurGEP* g = FBaseSco->XiProfesseurGEP();
    // National teachers are reached through their establishments, and the first match ends the
    // search. When the lists are empty no match is possible, so any filled identifier is reported.
    // The scan is repeated for each teacher with an identifier, which makes its cost grow with
    // both tables.
    for (uint32_t e : FBaseSco->XiEtablissementBase()->GetNumerosArticles())
      for (uint32_t k : g->ListerParEtablissementBase(e)) {
        TypeProfesseurGEP x;
        if (g->Lire(k, x) && x.NumeroIndividu == p.NumeroIndividu) return;
      }
    AErreur = GenerationErreurStandard(Format(RS_ProfNumeroIndividu, {n}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Clearing the field a second time would change nothing, so a repeated attempt stops, with
    // AErreur left null.
    if (AOptions.NbCorrections > 1) {
      AOptions.SetInterrompu(true);
      return;
    }
    // The whole record is copied and one field changed, since the service takes a complete model;
    // a model built from scratch would lose the other fields.
    TypeProfesseur p = Table()->Article(n);
    p.NumeroIndividu.clear();
    Service()->ModifierSurModele(n, p, false);
    AErreur = Nouveau<TErreur>(Format(RS_ProfCorrectionNumeroIndividu, {n}));
    AOptions.Continuer = true;
  }
};

// Reports a teacher whose name and first name are also found in the historic teachers' table. The
// lookup uses the names as stored, without trimming them.
class TVerificateurUniciteFonctionnelleDeProfesseur : public TVerificationProfesseur {
 public:
  TS_CLASSE(TVerificateurUniciteFonctionnelleDeProfesseur, TVerificationProfesseur)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeProfesseur p;
    if (!Table()->Lire(n, p) ||
        FBaseSco->XiProfesseurHistorique()->ChercherProfesseurHistorique(p.Nom, p.Prenom) == 0)
      return;
    AErreur = GenerationErreurStandard(Charger(RS_ProfDoublonHistorique), n);
  }
  // There is no automatic repair for this duplicate: neither record is touched, and the correction
  // is marked as interrupted at once so that it is not attempted again.
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
  }
};

// One national teacher per establishment: the first correspondence of
// each establishment stays.
class TVerificateurCorrespondanceUniqueDeProfesseur : public TVerificationProfesseur {
 public:
  TS_CLASSE(TVerificateurCorrespondanceUniqueDeProfesseur, TVerificationProfesseur)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Both containers are rebuilt for each teacher. Leftovers from the previous one would make
    // Corriger treat establishments where this teacher has no conflict.
    FCorrespondancesParEtab.clear();
    FEtablissementsBaseACorriger.clear();
    for (const auto& [r, x] : Correspondances(n)) {
      (void)r;
      // A set counts distinct national teachers, so two records pointing to the same one are no
      // conflict. Teachers 10, 12 and 10 in one establishment give {10, 12}, of size 2, and the
      // establishment is noted; 10 and 10 give size 1 and it is not.
      std::set<uint32_t>& s = FCorrespondancesParEtab[x.NumeroEtablissementBase];
      s.insert(r.NumeroProfesseurGEP);
      if (s.size() > 1) FEtablissementsBaseACorriger.insert(x.NumeroEtablissementBase);
    }
    if (FEtablissementsBaseACorriger.empty()) return;
    AErreur = GenerationErreurStandard(Format(RS_ProfCorrespondances, {n}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // A second attempt means that superfluous links survived the first deletion. Trying again
    // would select the same records, so the failure is reported instead.
    if (AOptions.NbCorrections > 1) {
      AOptions.SetInterrompu(true);
      AErreur = Nouveau<TErreur>(Format(RS_ProfCorrespondanceEchec, {n}));
      return;
    }
    std::map<uint32_t, uint32_t> LGarde;  // establishment -> national teacher
    std::vector<uint32_t> LSupprimer;
    for (const auto& [r, x] : Correspondances(n)) {
      const uint32_t e = x.NumeroEtablissementBase;
      // Establishments that Tester found coherent are left alone. The set comes from the last
      // Tester call on this object; without it nothing would be selected.
      if (!FEtablissementsBaseACorriger.contains(e)) continue;
      // The insertion succeeds for the first record of an establishment, which thereby fixes the
      // national teacher to keep; for later records it fails and the comparison below decides.
      if (LGarde.emplace(e, r.NumeroProfesseurGEP).second) continue;
      // Records 4, 7 and 9 of one establishment, pointing to teachers 10, 12 and 10, keep 10
      // because of record 4. Record 7 is deleted, while record 9 stays because it agrees with the
      // kept teacher.
      if (LGarde[e] != r.NumeroProfesseurGEP) LSupprimer.push_back(r.Ident);
    }
    // One link that cannot be deleted does not hold back the others; whatever remains is found by
    // the next test.
    ServiceRequis<IServiceRelationProfesseurProfesseurGEP>(FBaseXi)->SupprimerTableau(
        LSupprimer, OOT_ContinuerSiErreur);
    AErreur = Nouveau<TErreur>(Format(RS_ProfCorrespondancesSupprimees, {n}));
    AOptions.Continuer = true;
  }

 private:
  // The teacher's correspondences whose national teacher exists, in the
  // order of their records; Ident holds the record's number.
  std::vector<std::pair<TypeRelationProfesseurProfesseurGEP, TypeProfesseurGEP>> Correspondances(
      uint32_t n) const {
    std::vector<std::pair<TypeRelationProfesseurProfesseurGEP, TypeProfesseurGEP>> l;
    TXiRelationProfesseurProfesseurGEP* t = FBaseSco->XiRelationProfesseurProfesseurGEP();
    // Sorting makes the choice of the kept link independent of the order in which the table lists
    // them: the smallest record number wins, at each run.
    std::vector<uint32_t> LNumeros = t->ListerParProfesseur(n);
    std::sort(LNumeros.begin(), LNumeros.end());
    for (uint32_t k : LNumeros) {
      TypeRelationProfesseurProfesseurGEP r;
      TypeProfesseurGEP x;
      // A link is skipped when it or its national teacher cannot be read, as its establishment is
      // then unknown. It is neither counted as a conflict nor deleted by this check.
      if (!t->Lire(k, r) || !FBaseSco->XiProfesseurGEP()->Lire(r.NumeroProfesseurGEP, x)) continue;
      // Corriger deletes by record number and takes it from Ident, so it is set here from the
      // number used for the reading.
      r.Ident = k;
      l.emplace_back(r, x);
    }
    return l;
  }
  // Distinct national teachers by establishment, for the teacher last tested; Tester alone uses
  // it.
  std::map<uint32_t, std::set<uint32_t>> FCorrespondancesParEtab;
  // Establishments with more than one national teacher, written by Tester and read by Corriger.
  std::set<uint32_t> FEtablissementsBaseACorriger;
};

// When a motive has a status for classes, it must have one for parts and for groups too. Tester
// finds the gap and CorrigerArticle fills it in the record it is handed.
class TVerificateurStatutMotifDeMotifAbsence
    : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurStatutMotifDeMotifAbsence, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeMotifAbsenceRessource m;
    if (!FBaseSco->XiMotifAbsenceRessource()->Lire(n, m)) return;
    const auto& s = m.StatutMotif;
    using G = TypeGenreRessource;
    // Without a class status nothing is required of the other two. With one, a single missing
    // status is enough for a report: class and part set but group at SMAucun is an error.
    if (s[G::Classe] == SMAucun || (s[G::PartieDivision] != SMAucun && s[G::Groupe] != SMAucun))
      return;
    AErreur = GenerationErreurStandard(Format(RS_MotifStatutManquant, {n}), n);
  }
  // The caller must pass a TypeMotifAbsenceRessource, as the void pointer is cast without a check.
  // The record is changed in memory and this method does not save it.
  void CorrigerArticle(void* AArticle) override {
    auto& s = static_cast<TypeMotifAbsenceRessource*>(AArticle)->StatutMotif;
    using G = TypeGenreRessource;
    // Both statuses take the class value, including one that was already set. Since Tester reports
    // only motives whose class status is not SMAucun, both are filled afterwards and the next test
    // passes.
    s[G::PartieDivision] = s[G::Classe];
    s[G::Groupe] = s[G::Classe];
  }
};

// --- Correctors and declarations.

class TCorrecteurContraintesDeProfesseur : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurContraintesDeProfesseur, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  // The service gives the teacher its initial constraints. A failure derived from Exception
  // becomes a line of the report, so one teacher that cannot be repaired does not stop the run;
  // other exception types pass through.
  void Corriger(uint32_t n, IPtr<IErreur>& AErreur) override {
    try {
      ServiceRequis<IServiceProfesseur>(FBaseXi)->AffecterContraintesInitiales(n);
      AErreur = GenererErreurCorrection(Charger(RS_VerifModificationEffectuee), n);
    } catch (const Exception&) {
      AErreur = GenererErreurCorrection(Charger(RS_VerifModificationArticleImpossible), n);
    }
  }
};
IPtr<ICorrecteurArticle> CorrecteurContraintesProfesseur(const UString& AChamp) {
  return Nouveau<TCorrecteurContraintesDeProfesseur>(AChamp);
}

// Each table pairs a login field with its kind of login. The field names are plain strings, so a
// renamed field is not caught by the compiler here.
constexpr TChampAuthentifiant KChampAuthProf[] = {{u"NumeroAuthentifiant", GAut_Nebrix}};
constexpr TChampAuthentifiant KChampAuthENTProf[] = {{u"NumeroAuthentifiantENT", GAut_ENT}};
constexpr TChampAuthentifiant KChampAuthTulvanexProf[] = {
    {u"NumeroAuthentifiantTulvanex", GAut_Tulvanex}};
// Staff have both fields in a single table, so one declaration serves the two; the field name
// given to the factory tells which is being corrected.
constexpr TChampAuthentifiant KChampsAuthPersonnel[] = {{u"NumeroAuthentifiant", GAut_Nebrix},
                                                        {u"NumeroAuthentifiantENT", GAut_ENT}};
// The three teacher declarations share the same assignment function, instantiated for the
// teachers' service; they differ by their name and by the field table they point to.
const TDeclarationCorrecteurAuthentifiant KCorrecteurAuthProf{
    u"TCorrecteurAuthentifiantDeProfesseur", KChampAuthProf,
    &AffecterAuthentifiantInitial<IServiceProfesseur>};
const TDeclarationCorrecteurAuthentifiant KCorrecteurAuthENTProf{
    u"TCorrecteurAuthentifiantENTDeProfesseur", KChampAuthENTProf,
    &AffecterAuthentifiantInitial<IServiceProfesseur>};
const TDeclarationCorrecteurAuthentifiant KCorrecteurAuthTulvanexProf{
    u"TCorrecteurAuthentifiantTulvanexDeProfesseur", KChampAuthTulvanexProf,
    &AffecterAuthentifiantInitial<IServiceProfesseur>};
const TDeclarationCorrecteurAuthentifiant KCorrecteurAuthPersonnel{
    u"TCorrecteurAuthentifiantDePersonnel", KChampsAuthPersonnel,
    &AffecterAuthentifiantInitial<IServicePersonnel>};
IPtr<ICorrecteurArticle> CorrecteurAuthProf(const UString& c) {
  return Nouveau<TCorrecteurAuthentifiantInitial>(KCorrecteurAuthProf, c);
}
IPtr<ICorrecteurArticle> CorrecteurAuthENTProf(const UString& c) {
  return Nouveau<TCorrecteurAuthentifiantInitial>(KCorrecteurAuthENTProf, c);
}
IPtr<ICorrecteurArticle> CorrecteurAuthTulvanexProf(const UString& c) {
  return Nouveau<TCorrecteurAuthentifiantInitial>(KCorrecteurAuthTulvanexProf, c);
}
IPtr<ICorrecteurArticle> CorrecteurAuthPersonnel(const UString& c) {
  return Nouveau<TCorrecteurAuthentifiantInitial>(KCorrecteurAuthPersonnel, c);
}

// This function and the next three are passed by address to Modification. The number is thus read
// from the base in use when it is needed, since it can differ from one base to another.
uint32_t StatutDefinitif(TBaseXiSco* b) {
  return b->XiStatut()->GetNumeroStatutDefinitif();
}
uint32_t MatiereVide(TBaseXiSco* b) {
  return b->XiMatiere()->NumeroMatiereVide();
}
uint32_t AutorisationProfil1(TBaseXiSco* b) {
  return b->XiAutorisationProfesseur()->GetNumeroAutorisationProfil1();
}
uint32_t AutorisationPersonnelParDefaut(TBaseXiSco* b) {
  return b->XiAutorisationPersonnel()->NumeroProfilParDefaut();
}

// References with a suitable fallback name a function that supplies it; constraints and three of
// the logins have correctors of their own, because a new value has to be created for them. The
// trimming check is listed before the historic-name check, which looks names up as they are
// stored.
const TDeclarationVerificateur& VerificateurProfesseur() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const TDeclarationVerificateur d{
      u"TVerificateurProfesseur",
      u"TXiProfesseur",
      {Modification(u"NumeroCivilite"),
       Modification(u"NumeroStatut", &StatutDefinitif),
       Modification(u"NumeroSallePreferentielle"),
       Modification(u"NumeroVilleNaissance"),
       Modification(u"NumeroInspecteur"),
       Modification(u"NumeroMatierePref", &MatiereVide),
       Modification(u"NumeroAutorisation", &AutorisationProfil1),
       CorrecteurPropre(u"NumeroContraintes", &CorrecteurContraintesProfesseur),
       Modification(u"NumeroCoordonnees"),
       Modification(u"NumeroVoviVev"),
       CorrecteurPropre(u"NumeroAuthentifiant", &CorrecteurAuthProf),
       CorrecteurPropre(u"NumeroAuthentifiantENT", &CorrecteurAuthENTProf),
       CorrecteurPropre(u"NumeroAuthentifiantTulvanex", &CorrecteurAuthTulvanexProf),
       Modification(u"NumeroAuthentifiantCAS"),
       Modification(u"NumeroAuthentifiantIManuel"),
       Modification(u"NumeroAuthentifiantImportENT"),
       Modification(u"NumeroGrade"),
       Modification(u"NumeroModaliteAffectation"),
       Modification(u"NumeroModaliteService"),
       Modification(u"NumeroFonctionProf"),
       Modification(u"NumeroNatureSupport"),
       Modification(u"NumeroDisciplineRecrut"),
       Modification(u"NumeroFichierExternePhoto")},
      {&FabriquerVerification<TVerificateurClesUniquesSansTrimDeProfesseur>,
       &FabriquerVerification<TVerificateurNumeroIndividuDeProfesseur>,
       &FabriquerVerification<TVerificateurUniciteFonctionnelleDeProfesseur>,
       &FabriquerVerification<TVerificateurCorrespondanceUniqueDeProfesseur>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurProfesseur);

// Staff have field correctors but no record checks, hence the empty last list. Both login fields
// go through the same factory, whose table covers the two.
const TDeclarationVerificateur& VerificateurPersonnel() {
  static const TDeclarationVerificateur d{
      u"TVerificateurPersonnel",
      u"TXiPersonnel",
      {Modification(u"NumeroCivilite"), Modification(u"NumeroFonction"),
       CorrecteurPropre(u"NumeroAuthentifiant", &CorrecteurAuthPersonnel),
       CorrecteurPropre(u"NumeroAuthentifiantENT", &CorrecteurAuthPersonnel),
       Modification(u"NumeroAuthentifiantCAS"), Modification(u"NumeroAuthentifiantImportENT"),
       Modification(u"NumeroCoordonnees"),
       Modification(u"NumeroAutorisation", &AutorisationPersonnelParDefaut),
       Modification(u"NumeroVoviVev"), Modification(u"NumeroCopieUtilisateur"),
       Modification(u"NumeroFichierExternePhoto")},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurPersonnel);

// Both ends use Suppression: a link that has lost one of them no longer relates anything, so there
// is no value to put in its place.
const TDeclarationVerificateur& VerificateurRelationPersonnelRessource() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationPersonnelRessource",
      u"TXiRelationPersonnelRessource",
      {Suppression(u"NumeroPersonnel"), Suppression(u"NumeroRessource")},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationPersonnelRessource);

const TDeclarationVerificateur& VerificateurRelationAbsenceRessourceProf() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationAbsenceRessourceProf",
      u"TXiRelationAbsenceRessourceProf",
      {Suppression(u"NumeroAbsenceRessource"), Suppression(u"NumeroProf")},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationAbsenceRessourceProf);

// The reverse of the link declarations: no reference to correct, one check on the record's own
// content.
const TDeclarationVerificateur& VerificateurMotifAbsenceRessource() {
  static const TDeclarationVerificateur d{
      u"TVerificateurMotifAbsenceRessource",
      u"TXiMotifAbsenceRessource",
      {},
      {&FabriquerVerification<TVerificateurStatutMotifDeMotifAbsence>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurMotifAbsenceRessource);

}  // namespace

// These two declarations expose a single check under a function name, apart from the full
// verifiers. They stand outside the unnamed namespace but can still name its classes, being in the
// same translation unit.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurProfesseur, VerifierDoublonsCorrespondanceProfesseurs,
                               TVerificateurCorrespondanceUniqueDeProfesseur);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurMotifAbsenceRessource,
                               VerifierStatutMotifClasseDeMotifAbsence,
                               TVerificateurStatutMotifDeMotifAbsence);

}  // namespace tessaron
