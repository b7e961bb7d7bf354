// The rights of the connections over the generated school: a teacher's
// login (his profile read, his effective rights and the filters of his
// classes, groups and pupils computed) and a users-base user's, beside the
// installation of a request's user context alone; one question per request
// through the registered rights object, beside the context alone; and the
// consultable courses among 20,000 numbers for that teacher, beside a plain
// sort and unique of the same numbers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "database/BaseXiUTI.h"
#include "database/XiServeursDonnees.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/model/people/DroitsKIV.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/people/DroitsConnexion.h"
#include "school/people/tests/DroitsEssai.h"
#include "service/base/GestionUtilisateurConnecte.h"

namespace tessaron {
namespace banc_droits_connexion {
namespace {

constexpr uint8_t KGenreCours = 107;
constexpr size_t KNumeros = 20000;
// A login and the request context that follows carry the same number, so the two values must
// differ to keep the teacher and the user apart.
constexpr int32_t KConnexionProfesseur = 1, KConnexionUtilisateur = 2;

using essai_droits::TGestionBUEssai;
using essai_droits::Tout;

// The generated school, a users base with one modifying user on its data
// server, and every teacher under one profile that changes his own courses
// only; the rights object registered as the server registers it.
struct TEcoleDroits {
  // Three steps: the users base, the teachers' profile in the school base, then the registrations.
  // The default member initialisers have already run, so both bases and the rights object exist
  // when the body starts.
  TEcoleDroits() {
    Utilisateurs->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    Utilisateurs->ServeursDonnees()->ValeursParDefaut(d);
    d.GUID = d.NomSysteme = u"DONNEES";
    Serveur = Utilisateurs->ServeursDonnees()->CreerArticle(d);
    TypeGroupeUtilisateurs g;
    Utilisateurs->Groupes()->ValeursParDefaut(g);
    g.Nom = u"Modif";
    g.Autorisations = GA_Modif;
    TypeDroitsKIV tout = Tout();
    g.Droits[GCM_KIV] = EcrireDroitsKIV(tout, GA_Modif);
    const uint32_t LGroupe = Utilisateurs->Groupes()->CreerArticle(g);
    TypeUtilisateur u;
    Utilisateurs->Utilisateurs()->ValeursParDefaut(u);
    u.Nom = u"M";
    u.LoginUtilisateur.SetEnClair(u"M");
    Utilisateur = Utilisateurs->Utilisateurs()->CreerArticle(u);
    // Joins the numbers returned above, so the server, the group and the user have to be created
    // first.
    TypeAffectationUtilisateur a{0, Serveur, LGroupe, Utilisateur, true};
    Utilisateurs->Affectations()->CreerArticle(a);

    TBaseXiSco* b = &*Ecole.Base;
    TypeDroitsKIV prof = Tout();
    prof.Droits2.reset(185);
    TypeAutorisationProfesseur p;
    b->XiAutorisationProfesseur()->ValeursParDefaut(p);
    p.Libelle = u"Profil banc";
    p.AutKiv = EcrireDroitsKIV(prof, GA_Modif);
    const uint32_t LProfil = b->XiAutorisationProfesseur()->CreerArticle(p);
    // Each record is read whole before the change, so Modifier writes the teacher's other fields
    // back as they were.
    for (uint32_t n : Ecole.Ressources[TypeGenreRessource::Professeur]) {
      TypeProfesseur t;
      b->XiProfesseur()->Lire(n, t);
      t.NumeroAutorisation = LProfil;
      b->XiProfesseur()->Modifier(n, t);
    }
    Professeur = Ecole.Ressources[TypeGenreRessource::Professeur].front();
    // A stride of 7919, a prime, spreads neighbouring picks apart: with 1,000 courses the indices
    // would run 0, 919, 838, 757. With fewer courses than KNumeros the same numbers come round
    // again, which gives the sort and unique repeats to remove. The size is a divisor, so the list
    // must not be empty.
    for (size_t k = 0; k < KNumeros; ++k)
      Numeros.push_back(Ecole.Cours[(k * 7919) % Ecole.Cours.size()]);

    Inscriptions.Ajouter(IGestionBaseUtilisateurs::IID,
                         IPtr<IInterface>(Nouveau<TGestionBUEssai>(Utilisateurs)));
    Inscriptions.Ajouter(IGestionUtilisateurConnecte::IID, IPtr<IInterface>(Contexte));
    // One object answers for both interfaces; the cast picks the IDroitDeKIV base as the way to
    // IInterface.
    Inscriptions.Ajouter({IDroitDeKIV::IID, IDroitDeSCO::IID},
                         IPtr<IInterface>(static_cast<IDroitDeKIV*>(Droits.get())));
  }
  ~TEcoleDroits() {
    // Registrations go first, so that nothing is reached through them while the rights object and
    // the users base are released. The users base is a plain pointer and needs its explicit
    // Detruire.
    Inscriptions.Retirer();
    Droits = nullptr;
    Utilisateurs->Detruire();
  }

  TypeLoginConnexion LoginProfesseur() const {
    TypeLoginConnexion l;
    l.IdentConnexion = KConnexionProfesseur;
    l.GenreUtilisateur = 1;
    l.NumeroUtilisateur = Utilisateurs->Utilisateurs()->NumeroInvite();
    l.NumeroProfesseur = Professeur;
    l.ConnexionObtenue = CStatutDroitAutoriseModif;
    return l;
  }
  TypeLoginConnexion LoginUtilisateur() const {
    TypeLoginConnexion l;
    l.IdentConnexion = KConnexionUtilisateur;
    l.NumeroUtilisateur = Utilisateur;
    l.ConnexionObtenue = CStatutDroitAutoriseModif;
    return l;
  }
  // The request's user context of AConnexion, restored when it goes.
  void Installer(int32_t AConnexion) {
    // Starts from a fresh record, so fields other than the connection number return to their
    // defaults. Restoring is left to the TContexteUtilisateurConnecteSauve that callers declare
    // before the call.
    TypeContexteUtilisateurConnecte c;
    c.IdentConnexion = AConnexion;
    Contexte->SetTout(c);
  }

  banc::TEcoleGenereeSco Ecole;
  TBaseXiUTI* Utilisateurs = CreerNonCompte<TBaseXiUTI>(0, 0u);
  uint32_t Serveur = 0, Utilisateur = 0, Professeur = 0;
  std::vector<uint32_t> Numeros;
  IPtr<TGestionUtilisateurConnecte> Contexte = Nouveau<TGestionUtilisateurConnecte>();
  // The lambdas keep this and read the base and the server number when called, so Serveur may
  // still be 0 here and be set in the constructor body. The struct must therefore stay at its
  // address.
  IPtr<TDroitsConnexions> Droits = Nouveau<TDroitsConnexions>(
      TEnvironnementDroits{[this] { return &*Ecole.Base; }, [this] { return Serveur; }, {}});
  TInscriptionExtensions Inscriptions;
};

TEcoleDroits& Ecole() {
  // Built at the first call and shared by the benchmarks, which call it before their timed loops.
  // It stays until the process ends.
  static TEcoleDroits* LEcole = new TEcoleDroits();
  return *LEcole;
}

void BM_Droits_LoginProfesseur(benchmark::State& AEtat) {
  TEcoleDroits& e = Ecole();
  const TypeLoginConnexion l = e.LoginProfesseur();
  for (auto _ : AEtat) e.Droits->Loguer(l);
}

void BM_Droits_LoginUtilisateur(benchmark::State& AEtat) {
  TEcoleDroits& e = Ecole();
  const TypeLoginConnexion l = e.LoginUtilisateur();
  for (auto _ : AEtat) e.Droits->Loguer(l);
}

void BM_Droits_ContexteSeul(benchmark::State& AEtat) {
  TEcoleDroits& e = Ecole();
  for (auto _ : AEtat) {
    // Declared inside the loop, so saving and restoring the context count in each pass, here as in
    // the question and filter benchmarks; this time can be subtracted from theirs.
    TContexteUtilisateurConnecteSauve s;
    e.Installer(KConnexionProfesseur);
    benchmark::DoNotOptimize(e.Contexte.get());
  }
}

void BM_Droits_QuestionParRequete(benchmark::State& AEtat) {
  TEcoleDroits& e = Ecole();
  // Both connections log in here, so the benchmark does not rely on the login ones having run, for
  // instance under a name filter.
  e.Droits->Loguer(e.LoginProfesseur());
  e.Droits->Loguer(e.LoginUtilisateur());
  int32_t LConnexion = KConnexionProfesseur;
  for (auto _ : AEtat) {
    TContexteUtilisateurConnecteSauve s;
    e.Installer(LConnexion);
    benchmark::DoNotOptimize(GetDroitDeKIV()->PeutModifier(KGenreCours));
    // Alternates teacher, user, teacher, so two successive requests never come from the same
    // connection.
    LConnexion = LConnexion == KConnexionProfesseur ? KConnexionUtilisateur : KConnexionProfesseur;
  }
}

void BM_Droits_FiltrerConsultables(benchmark::State& AEtat) {
  TEcoleDroits& e = Ecole();
  e.Droits->Loguer(e.LoginProfesseur());
  TypeEnsembleGenresKIV LGenres;
  LGenres.set(KGenreCours);
  // Kept outside the loop so that its final size can be read for the counter.
  std::vector<uint32_t> r;
  for (auto _ : AEtat) {
    TContexteUtilisateurConnecteSauve s;
    e.Installer(KConnexionProfesseur);
    GetDroitDeKIV()->FiltrerArticlesConsultables(e.Numeros, LGenres, r);
    benchmark::DoNotOptimize(r.data());
  }
  AEtat.counters["consultables"] = static_cast<double>(r.size());
}

void BM_Droits_TrierSansDoublons(benchmark::State& AEtat) {
  TEcoleDroits& e = Ecole();
  std::vector<uint32_t> r;
  for (auto _ : AEtat) {
    // Sorting changes r, so each pass starts from a fresh copy, whose cost is counted.
    r = e.Numeros;
    std::sort(r.begin(), r.end());
    // unique drops only adjacent repeats, hence the sort before it: 5, 3, 5 becomes 3, 5, 5 and
    // then 3, 5.
    r.erase(std::unique(r.begin(), r.end()), r.end());
    benchmark::DoNotOptimize(r.data());
  }
}

BENCHMARK(BM_Droits_LoginProfesseur)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Droits_LoginUtilisateur)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Droits_ContexteSeul)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Droits_QuestionParRequete)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Droits_FiltrerConsultables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Droits_TrierSansDoublons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_droits_connexion
}  // namespace tessaron
