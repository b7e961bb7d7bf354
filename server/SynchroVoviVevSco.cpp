/*
 * Feeds the Live@edu exchanges from the school base: users and teachers come from database tables,
 * genres 2 to 4 from sources plugged in by SetSourcePersonnes. LireSources copies those sources
 * into a snapshot that the name, account and report lookups then read, so it has to run first;
 * Personnes and AvantAnalyseRapport see to that. Account numbers are resolved per genre, since
 * users' accounts sit in the users base and the others' in the school base. Writes go through
 * services found in the base's own list, or in a private list built when that one lacks them.
 */
#include "server/SynchroVoviVevSco.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "database/BaseXiUTI.h"
#include "database/InfosChamps.h"
#include "database/Ressources.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/systeme/CheminsPrive.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/people/ServiceVoviVevUtilisateur.h"
#include "service/base/ServiceASGestionUtilisateurs.h"
#include "service/base/ServiceUtilisateur.h"
#include "service/hosting/ServiceVoviVev.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_SvsServiceAbsent, u"Service Live@edu absent de la base");

// The users by name, then first name, as the table's (Nom, Prenom) index
// compares them.
std::vector<uint32_t> UtilisateursParNomPrenom(TXiUtilisateur* ATable) {
  TComparateurChamps LComparateur;
  LComparateur.CreerDepuisChamps({u"Nom", u"Prenom"}, ATable->GetInfosChamps());
  std::vector<uint32_t> r = ATable->IndexCreation()->ListeNumeros();
  // Stable, so users with equal names keep the order of the creation index and successive exports
  // list them alike.
  std::stable_sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) {
    return LComparateur.ComparerArticles(ATable->TrouverArticle(a), ATable->TrouverArticle(b), 0) <
           0;
  });
  return r;
}

// Decimal digits are ASCII, so widening char by char gives valid text: 42 becomes "42".
UString SvsDecimal(uint32_t AValeur) {
  const std::string s = std::to_string(AValeur);
  return UString(s.begin(), s.end());
}

}  // namespace

// Also used by ListeSco to fill its private list. A null list or base registers nothing.
void CreerServicesVoviVevBase(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABaseXi) {
  if (!AListe || !ABaseXi) return;
  Nouveau<TServiceVoviVev>(AListe, ABaseXi->XiVoviVev(), ABaseXi);
  Nouveau<TServiceVoviVevUtilisateur>(AListe, nullptr, ABaseXi);
}

// Among the services of every school base of the server, beside the people's
// (school/people/ServiceVoviVevUtilisateur.h).
[[maybe_unused]] static const bool KVoviVevInscrit = InscrireService(
    u"TServiceVoviVev", [](TListeProxiesServicesInvocables* AListe, TNetBase*, TBaseXiSco* ABase) {
      // Runs for each base the registry offers; one that is not a school base arrives as null and
      // gets no service.
      if (ABase) Nouveau<TServiceVoviVev>(AListe, ABase->XiVoviVev(), ABase);
    });

// --- TGestionSynchroVoviVevSco.

TGestionSynchroVoviVevSco::TGestionSynchroVoviVevSco(TBaseXiSco* ABaseXi)
    : TObjetInterfacable(false),
      FBaseXiSco(ABaseXi),
      FBaseUtilisateurs([] { return GetBaseUtilisateurs(); }) {}

TGestionSynchroVoviVevSco::~TGestionSynchroVoviVevSco() = default;

// Registers the object under its class key, which is how GetGestionSynchroVoviVev finds it later.
// Without a base it stays unregistered.
void TGestionSynchroVoviVevSco::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FBaseXiSco) FBaseXiSco->AjouterObjetDeClasse(ClasseStatique(), this);
}

void TGestionSynchroVoviVevSco::SetSourcePersonnes(
    uint8_t AGenre, std::shared_ptr<ISourcePersonnesVoviVev> ASource) {
  // Genres 0 and 1 are read straight from tables, so only 2, 3 and 4 take a source; the check also
  // keeps the index below within range.
  if (AGenre < 2 || AGenre > 4)
    throw Exception(u"Genre Live@edu sans source : " + SvsDecimal(AGenre));
  // A null source withdraws the genre. The snapshot changes only at the next LireSources.
  FSources[AGenre] = std::move(ASource);
}

// Today while inside the school year, otherwise its last day, even when today precedes the first
// day. For a year from 1 September to 5 July, both 20 July and 20 August before it give 5 July.
// Flooring drops the time of day, so the whole last day still counts as inside.
TDateTime TGestionSynchroVoviVevSco::DateReference() const {
  const double LAujourdhui = std::floor(chemins::VersDateTimeLocal(InstantMural()));
  const TParametresAnnee* a = FBaseXiSco->ParametresAnnee();
  if (LAujourdhui >= std::floor(a->GetPremiereDate()) &&
      LAujourdhui <= std::floor(a->GetDerniereDate()))
    return LAujourdhui;
  return a->GetDerniereDate();
}

// Keeps two views of each source: the vector holds the source's order, the map finds a person by
// number. Both are cleared before the source is tested, so a withdrawn source leaves nobody
// behind. A number given twice stays twice in the order, with the later data in the map.
void TGestionSynchroVoviVevSco::LireSources() {
  for (uint8_t g = 2; g <= 4; ++g) {
    FPersonnesSources[g].clear();
    FOrdreSources[g].clear();
    if (!FSources[g]) continue;
    for (TypePersonneVoviVev& p : FSources[g]->Personnes()) {
      FOrdreSources[g].push_back(p.FNumero);
      FPersonnesSources[g][p.FNumero] = std::move(p);
    }
  }
}

// Rereads the sources, then lists users, teachers and genres 2, 3 and 4 in that order. Without a
// users base, genre 0 is simply missing from the list.
std::vector<TGestionSynchroVoviVev::TypeUtilisateur> TGestionSynchroVoviVevSco::Personnes() {
  LireSources();
  std::vector<TypeUtilisateur> r;
  if (TBaseXiUTI* b = BaseUtilisateurs())
    for (uint32_t n : UtilisateursParNomPrenom(b->Utilisateurs())) r.push_back({0, n});
  TXiProfesseur* t = FBaseXiSco->XiProfesseur();
  // The teachers' two reserved records have no account.
  for (uint32_t n : t->IndexNomPrenom()->ListeNumeros())
    if (n != t->NumeroProfesseurVide() && n != t->NumeroProfesseurNonDesigne()) r.push_back({1, n});
  for (uint8_t g = 2; g <= 4; ++g)
    for (uint32_t n : FOrdreSources[g]) r.push_back({g, n});
  return r;
}

// The pointer leads into the snapshot and must not be kept across a LireSources. Null for genres 0
// and 1 and for an unknown number.
const TypePersonneVoviVev* TGestionSynchroVoviVevSco::PersonneSource(
    const TypeUtilisateur& AUtilisateur) const {
  if (AUtilisateur.FGenre < 2 || AUtilisateur.FGenre > 4) return nullptr;
  const auto& m = FPersonnesSources[AUtilisateur.FGenre];
  const auto i = m.find(AUtilisateur.FNumero);
  return i == m.end() ? nullptr : &i->second;
}

// Returns 0 both for a person without an account and for a person not found; callers test for it
// before reading the account table.
uint32_t TGestionSynchroVoviVevSco::NumeroVoviVev(const TypeUtilisateur& AUtilisateur) const {
  switch (AUtilisateur.FGenre) {
    case 0: {
      TBaseXiUTI* b = BaseUtilisateurs();
      // Qualified because the nested TypeUtilisateur of the synchroniser hides the record type of
      // the users base.
      const tessaron::TypeUtilisateur* u =
          b ? b->Utilisateurs()->TrouverArticle(AUtilisateur.FNumero) : nullptr;
      return u ? u->NumeroVoviVev : 0;
    }
    case 1: {
      const TypeProfesseur* p = FBaseXiSco->XiProfesseur()->TrouverArticle(AUtilisateur.FNumero);
      return p ? p->NumeroVoviVev : 0;
    }
    default: {
      // Comes from the snapshot, so an account created since the last LireSources is not seen here
      // yet.
      const TypePersonneVoviVev* p = PersonneSource(AUtilisateur);
      return p ? p->FNumeroVoviVev : 0;
    }
  }
}

// The same account number can exist in both tables for different people, so a number from
// NumeroVoviVev must be looked up with the table of the same genre.
TXiVoviVev* TGestionSynchroVoviVevSco::TableVoviVev(uint8_t AGenre) const {
  if (AGenre != 0) return FBaseXiSco->XiVoviVev();
  TBaseXiUTI* b = BaseUtilisateurs();
  return b ? b->VoviVev() : nullptr;
}

// Empty when there is no account or no table; CollecterUtilisateurs takes that as an account still
// to be created.
UString TGestionSynchroVoviVevSco::GetEmailVoviVev(const TypeUtilisateur& AUtilisateur) {
  const uint32_t n = NumeroVoviVev(AUtilisateur);
  TXiVoviVev* t = TableVoviVev(AUtilisateur.FGenre);
  return n && t ? t->GetEmailVoviVev(n) : UString();
}

UString TGestionSynchroVoviVevSco::GetGuidVoviVev(const TypeUtilisateur& AUtilisateur) {
  const uint32_t n = NumeroVoviVev(AUtilisateur);
  TXiVoviVev* t = TableVoviVev(AUtilisateur.FGenre);
  return n && t ? t->GetGuidVoviVev(n) : UString();
}

void TGestionSynchroVoviVevSco::CollecterUtilisateurs() {
  for (const TypeUtilisateur& u : Personnes()) {
    const UString e = GetEmailVoviVev(u);
    // The test is on the address, not the account number: an account record with a blank address
    // also counts as a person without one.
    if (e.empty()) {
      FListeUtilisateursSansEmail.push_back(u);
      continue;
    }
    // Done for every genre, so an address held by a teacher is also known as taken when a pupil's
    // is chosen.
    AjouterEmailExistant(e);
    if (u.FGenre == 2 && FSynchroDistribution) FListeUtilisateursDistribution.push_back(u);
  }
}

void TGestionSynchroVoviVevSco::GetNomPrenom(const TypeUtilisateur& AUtilisateur, UString& ANom,
                                             UString& APrenom) {
  // Cleared first, so a person who cannot be found yields two empty names rather than the caller's
  // earlier values.
  ANom.clear();
  APrenom.clear();
  if (AUtilisateur.FGenre == 0) {
    TBaseXiUTI* b = BaseUtilisateurs();
    if (const tessaron::TypeUtilisateur* u =
            b ? b->Utilisateurs()->TrouverArticle(AUtilisateur.FNumero) : nullptr) {
      ANom = u->Nom;
      APrenom = u->Prenom;
    }
  } else if (AUtilisateur.FGenre == 1) {
    if (const TypeProfesseur* p =
            FBaseXiSco->XiProfesseur()->TrouverArticle(AUtilisateur.FNumero)) {
      ANom = p->Nom;
      APrenom = p->Prenom;
    }
  } else if (const TypePersonneVoviVev* p = PersonneSource(AUtilisateur)) {
    ANom = p->FNom;
    APrenom = p->FPrenom;
  }
}

void TGestionSynchroVoviVevSco::GetInfosDistribution(const TypeUtilisateur& AUtilisateur,
                                                     UString& AEmail, UString& AClasse,
                                                     UString& AGuid) {
  AEmail.clear();
  AClasse.clear();
  AGuid.clear();
  // Only pupils are distributed to classes; for other genres the three texts stay empty.
  if (AUtilisateur.FGenre != 2) return;
  AEmail = GetEmailVoviVev(AUtilisateur);
  AGuid = GetGuidVoviVev(AUtilisateur);
  if (!FSources[2]) return;
  // The class is given by its number in decimal, 12 as "12", and as of DateReference, so an export
  // made after the year's end uses the last day's class. A result of 0 leaves it empty.
  if (const uint32_t c = FSources[2]->Classe(AUtilisateur.FNumero, DateReference()))
    AClasse = SvsDecimal(c);
}

TListeProxiesServicesInvocables* TGestionSynchroVoviVevSco::ListeSco() {
  // The base's list is used only if it carries both services; otherwise a private one is built
  // once and kept for later calls.
  if (TListeProxiesServicesInvocables* l = FBaseXiSco->ListeProxies())
    if (l->ProxyRecense(IServiceVoviVev::IID) && l->ProxyRecense(IServiceVoviVevUtilisateur::IID))
      return l;
  if (!FListeSco) {
    FListeSco = std::make_unique<TListeProxiesServicesInvocables>();
    CreerServicesVoviVevBase(FListeSco.get(), FBaseXiSco);
  }
  return FListeSco.get();
}

TListeProxiesServicesInvocables* TGestionSynchroVoviVevSco::ListeUtilisateurs() {
  TBaseXiUTI* b = BaseUtilisateurs();
  // Unlike the read methods, which treat a missing users base as having nobody, anything that
  // writes to a user needs it and raises.
  if (!b) throw Exception(Charger(RS_BaseUtilisateursAbsente));
  if (TListeProxiesServicesInvocables* l = b->ListeProxies())
    if (l->ProxyRecense(IServiceVoviVev::IID) && l->ProxyRecense(IServiceUtilisateur::IID))
      return l;
  // Made again for another users base.
  if (!FListeUtilisateurs || FBaseListeUtilisateurs != b) {
    FListeUtilisateurs = std::make_unique<TListeProxiesServicesInvocables>();
    FBaseListeUtilisateurs = b;
    Nouveau<TServiceVoviVev>(FListeUtilisateurs.get(), b->VoviVev(), b);
    Nouveau<TServiceDeclareUTI>(FListeUtilisateurs.get(), b, DeclarationServiceUtilisateur());
  }
  return FListeUtilisateurs.get();
}

// Never returns null: a list without the service raises instead, so callers use the result
// directly.
IPtr<IServiceVoviVev> TGestionSynchroVoviVevSco::ServiceVoviVev(uint8_t AGenre) {
  IPtr<IServiceVoviVev> s = GetServiceVoviVev(AGenre == 0 ? ListeUtilisateurs() : ListeSco());
  if (!s) throw Exception(Charger(RS_SvsServiceAbsent));
  return s;
}

void TGestionSynchroVoviVevSco::CreerCompteVoviVev(const TypeUtilisateur& AUtilisateur,
                                                   UStringView AEmail,
                                                   const TypeMotDePasseChiffre& AMotDePasse) {
  const UString LEmail(AEmail);
  switch (AUtilisateur.FGenre) {
    case 0: {
      // A users base without its list of services lends this one to the
      // user service for the call: it reaches the Live@edu service there.
      TListeProxiesServicesInvocables* l = ListeUtilisateurs();
      TBaseXiUTI* b = BaseUtilisateurs();
      // Lent only when the base has no list at all; one it already has is left in place.
      const bool LPretee = !b->ListeProxies();
      if (LPretee) b->SetListeProxies(l);
      try {
        l->GetService<IServiceUtilisateur>()->CreerVoviVevUtilisateur(AUtilisateur.FNumero, LEmail,
                                                                      AMotDePasse);
      } catch (...) {
        // Taken back on failure as well, or the base would keep pointing to a list that belongs to
        // this object.
        if (LPretee) b->SetListeProxies(nullptr);
        throw;
      }
      if (LPretee) b->SetListeProxies(nullptr);
      return;
    }
    case 1:
      ListeSco()->GetService<IServiceVoviVevUtilisateur>()->CreerVoviVevProfesseur(
          AUtilisateur.FNumero, LEmail, AMotDePasse);
      return;
    default:
      // The genre indexes FSources directly, so it must be 2 to 4 here, as it is for people listed
      // by Personnes.
      if (!FSources[AUtilisateur.FGenre]) throw Exception(Charger(RS_SvsServiceAbsent));
      FSources[AUtilisateur.FGenre]->CreerVoviVev(FBaseXiSco, AUtilisateur.FNumero, LEmail,
                                                  AMotDePasse);
  }
}

void TGestionSynchroVoviVevSco::AvantAnalyseRapport() {
  // One reading serves the whole report. Without it, genres 2 to 4 would be matched against an
  // empty or older snapshot.
  LireSources();
}

bool TGestionSynchroVoviVevSco::IdentifierUtilisateurRapport(
    const TypeElementRapportVoviVev& AElement, TypeUtilisateur& AUtilisateur) {
  // Checked before narrowing to eight bits, where 256 would turn into 0 and pass for a user.
  if (AElement.Genre < 0 || AElement.Genre > 4) return false;
  const uint8_t g = static_cast<uint8_t>(AElement.Genre);
  if (g == 0) {
    // By name alone: a user with a first name is never found.
    TBaseXiUTI* b = BaseUtilisateurs();
    const uint32_t n = b ? b->Utilisateurs()->GetUtilisateurParNomPrenom(AElement.Nom, u"") : 0;
    AUtilisateur = {0, n};
    return n != 0;
  }
  std::vector<uint32_t> LHomonymes;
  if (g == 1) {
    if (const uint32_t n = FBaseXiSco->XiProfesseur()->ChercherProfesseurParNomPrenom(
            AElement.Nom, AElement.Prenom))
      LHomonymes.push_back(n);
  } else {
    for (uint32_t n : FOrdreSources[g]) {
      // at() finds every number of the order, since LireSources fills both views together.
      const TypePersonneVoviVev& p = FPersonnesSources[g].at(n);
      if (p.FNom == AElement.Nom && p.FPrenom == AElement.Prenom) LHomonymes.push_back(n);
    }
  }
  // A single match is accepted without comparing addresses. With two pupils of the same name, say
  // 7 and 9, the one whose current address equals the report's, ignoring ASCII case, is chosen; if
  // neither does, nobody is.
  if (LHomonymes.size() == 1) {
    AUtilisateur = {g, LHomonymes[0]};
    return true;
  }
  const UString LEmail = MinusculesAscii(AElement.Email);
  for (uint32_t n : LHomonymes)
    if (MinusculesAscii(GetEmailVoviVev({g, n})) == LEmail) {
      AUtilisateur = {g, n};
      return true;
    }
  return false;
}

void TGestionSynchroVoviVevSco::TraiterUtilisateurRapport(
    const TypeUtilisateur& AUtilisateur, const TypeElementRapportVoviVev& AElement) {
  const uint32_t LCompte = NumeroVoviVev(AUtilisateur);
  IPtr<IServiceVoviVev> s = ServiceVoviVev(AUtilisateur.FGenre);
  // A Guid marks success and takes precedence over an error. The changed address and password are
  // stored before success is recorded, and are ignored without a Guid. An element with neither
  // Guid nor error changes nothing.
  if (AElement.HasGuid) {
    if (AElement.HasEmailModifie) s->ModifierEmail(LCompte, AElement.EmailModifie);
    if (AElement.HasPasswordModifie) {
      TypeMotDePasseChiffre m;
      m.SetEnClair(AElement.PasswordModifie);
      s->ModifierMotDePasse(LCompte, m);
    }
    s->ModifierSurSuccesCreation(LCompte, AElement.Guid);
  } else if (AElement.HasErreur) {
    s->ModifierSurEchecCreation(LCompte, AElement.Erreur);
  }
}

void TGestionSynchroVoviVevSco::CollecterComptesActifs() {
  for (const TypeUtilisateur& u : Personnes()) {
    const uint32_t n = NumeroVoviVev(u);
    TXiVoviVev* t = TableVoviVev(u.FGenre);
    // Relies on the order of the state values: ELE_Normal and those after it count as active. The
    // record must also exist, since a person may hold the number of an account no longer in the
    // table.
    if (n && t && t->ArticleExiste(n) && t->GetEtatVoviVev(n) >= ELE_Normal)
      FListeUtilisateursCompteActif.push_back(u);
  }
}

void TGestionSynchroVoviVevSco::CollecterClasses() {
  TXiClasse* t = FBaseXiSco->XiClasse();
  for (uint32_t n : t->IndexNom()->ListeNumeros()) {
    // The reserved empty class is no real class and is left out; the rest follow the name index.
    if (n == t->NumeroClasseVide()) continue;
    if (const TypeClasse* c = t->TrouverArticle(n)) FListeClasses.push_back({c->Nom, n});
  }
}

TGestionSynchroVoviVev* GetGestionSynchroVoviVev(TBaseXi* ABase) {
  if (!ABase) return nullptr;
  // The class key used by AfterConstruction is what justifies the cast. It must name the concrete
  // class first, so that the conversion to the returned base adjusts the pointer; null stays null.
  return static_cast<TGestionSynchroVoviVevSco*>(
      ABase->GetObjetDeClasse(TGestionSynchroVoviVevSco::ClasseStatique()));
}

}  // namespace tessaron
