/*
 * Scores addresses and named machines on the outcome of their events, blocks those that reach a
 * limit, and matches addresses against rules that allow, forbid or privilege them.
 * AutoriserEvenement answers before an event, and EnregistrerResultatEvenement reports the
 * outcome, adding malus or removing bonus points. FLignes holds the rows by address and machine
 * name, and FParDate orders the same keys by last event, so both must change together. Rules exist
 * as a list, a per-byte filter and merged ranges. A permission check can itself change rows, since
 * expired blocks are lifted on lookup.
 */
#include "network/BlackListageClientServeur.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/FluxTexte.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/objets/JournauxEvenements.h"
#include "network/ErreursActivationDesactivationServeur.h"
#include "network/I_Serveur.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_BlkAucuneAdresseAutorisee,
                  u"Aucune adresse n'est autorisée. Vérifier les paramètres de sécurité.");
TS_RESOURCESTRING(RS_BlkJournal, u"%s (ceci concerne le poste %s d'adresse IP %d.%d.%d.%d");

constexpr const char16_t* KBlkDelaiDepasse = u"Délai de blacklistage dépassé";
constexpr const char16_t* KBlkPurge = u"Purge de la blacklist";
constexpr const char16_t* KBlkOrigineEntree = u"Blacklistage";
constexpr const char16_t* KBlkOrigineSortie = u"Déblacklistage";

// Dates are counted in days, so a minute is 1/1440.
constexpr double KBlkMinute = 1.0 / (24 * 60);

TDateTime BlkHorlogeSysteme() {
  using namespace std::chrono;
  const double s = duration<double>(HorlogeMurale().Maintenant().time_since_epoch()).count();
  // Converts seconds since 1970 into days; 25569 is the day number of 1 January 1970 in this
  // count. No time zone offset is added.
  return 25569.0 + s / 86400.0;
}

uint32_t BlkOctet(uint32_t AIp, int APosition) {
  return (AIp >> (24 - 8 * APosition)) & 0xFF;
}

TypeBlackListageCSIP BlkLigneVide(uint32_t AIp, const UString& AMachine) {
  TypeBlackListageCSIP l;
  l.IP_1 = BlkOctet(AIp, 0);
  l.IP_2 = BlkOctet(AIp, 1);
  l.IP_3 = BlkOctet(AIp, 2);
  l.IP_4 = BlkOctet(AIp, 3);
  l.IdentifiantMachine = AMachine;
  return l;
}

uint32_t BlkAdresseDeLigne(const TypeBlackListageCSIP& l) {
  // Rebuilds the key that BlkLigneVide split up, so that a machine row can find the row of its
  // address.
  return (l.IP_1 << 24) | (l.IP_2 << 16) | (l.IP_3 << 8) | l.IP_4;
}

UString BlkHeure(TDateTime ADate) {
  try {
    return FormaterDate(u"hh:nn:ss", ADate);
  } catch (const Exception&) {
    // A date that cannot be formatted leaves an empty cell instead of losing the whole listing.
    return {};
  }
}

UString BlkEntier(uint32_t v) {
  return U(std::to_string(v));
}

// More than ADelai separates ADate from AMaintenant, to the millisecond (so
// that a delay reached exactly is not passed by a rounding of the days).
bool BlkDepasse(double AMaintenant, double ADate, double ADelai) {
  // With a delay of 2 minutes, a gap of 120000 ms is still inside and 120001 ms is past. A clock
  // set back gives a negative gap, which counts as not passed.
  return std::llround((AMaintenant - ADate) * 86400000.0) > std::llround(ADelai * 86400000.0);
}

}  // namespace

uint32_t DecomposerIP(const UString& AIp) {
  in_addr a{};
  // Text that is not a dotted IPv4 address, an IPv6 one for example, yields 0, the same value as
  // 0.0.0.0.
  if (inet_pton(AF_INET, VersUtf8(AIp).c_str(), &a) != 1) return 0;
  // Host order makes numeric comparison follow address order, which the ranges and BlkOctet rely
  // on.
  return ntohl(a.s_addr);
}

UString IPEnTexte(uint32_t AIp) {
  return BlkEntier(BlkOctet(AIp, 0)) + u"." + BlkEntier(BlkOctet(AIp, 1)) + u"." +
         BlkEntier(BlkOctet(AIp, 2)) + u"." + BlkEntier(BlkOctet(AIp, 3));
}

bool TClassBlackListageClientServeur::TMoinsSansCasse::operator()(const UString& A,
                                                                  const UString& B) const {
  // Names that differ only by ASCII case are equivalent, so a map using this order keeps one entry
  // for them.
  return MajusculesAscii(A) < MajusculesAscii(B);
}

TClassBlackListageClientServeur::TClassBlackListageClientServeur()
    : FDelaiDePermanenceDansLaBlackListe(10 * KBlkMinute) {
  // With these defaults a silent blocked address becomes releasable after 2 minutes and a machine
  // after 1, both well before the 10 minutes after which a row may be forgotten.
  FDelaiSortieBlackList[EntiteIP] = 2 * KBlkMinute;
  FDelaiSortieBlackList[EntiteMachine] = 1 * KBlkMinute;
}

TClassBlackListageClientServeur::~TClassBlackListageClientServeur() {
  // Unsubscribes, so the server is not left with a method pointer to a dead object. An exception
  // leaving a destructor would end the program, hence the catch.
  try {
    SetServeur(nullptr);
  } catch (...) {
  }
}

void TClassBlackListageClientServeur::SetHorloge(THorlogeBlackListage AHorloge) {
  FHorloge = std::move(AHorloge);
}

TDateTime TClassBlackListageClientServeur::Maintenant() const {
  // Row dates and delay checks all take their time from here, so an injected clock controls every
  // expiry.
  return FHorloge ? FHorloge() : BlkHorlogeSysteme();
}

// --- Server.

void TClassBlackListageClientServeur::SetServeur(const IPtr<IServeur>& AServeur) {
  // The same method and object are used to subscribe and unsubscribe, which is how Desabonner can
  // recognise the entry that Abonner added.
  const auto LAbonne = PtrMethode<&TClassBlackListageClientServeur::ControlerActivation>(this);
  auto Invocateur = [](const IPtr<IServeur>& s) {
    TGestionnaireInvocateursMultiples* g = s ? s->GetGestionnaireEvenements() : nullptr;
    return g ? g->GetInvocateurMultiple(InfoType<TEvenementQueryActivation>()) : IPtr<IInterface>();
  };
  using TInvocateur = IInvocateurMultiple<TPtrMethode<const TypeContexteActivation&>>;
  // The old server must be left before FServeur is overwritten, as nothing else here remembers it.
  // Setting the same server again removes the subscription and then restores it.
  if (FServeur)
    if (auto i = Invocateur(FServeur))
      if (auto* m = dynamic_cast<TInvocateur*>(i.get())) m->Desabonner(LAbonne);
  FServeur = AServeur;
  if (FServeur)
    if (auto i = Invocateur(FServeur))
      if (auto* m = dynamic_cast<TInvocateur*>(i.get())) m->Abonner(LAbonne);
}

void TClassBlackListageClientServeur::ControlerActivation(const TypeContexteActivation&) {
  // In forbidding mode an empty list admits everyone, so there is nothing to check. Otherwise,
  // without a controlled or privileged address no client could enter, and the throw reports it
  // during the activation query.
  if (FGererParInterdiction) return;
  // Only address rules (single addresses and ranges) let an address in.
  const bool LAucune = std::none_of(FRegles.begin(), FRegles.end(), [](const auto& r) {
    return (r.Debut || r.Fin) && (r.Privilege == ParametreSecuriteClientServeur_AdresseControlee ||
                                  r.Privilege == ParametreSecuriteClientServeur_AdressePrivilegiee);
  });
  if (LAucune)
    throw EErreurMiseEnServiceParametresSecuriteIncorrects({},
                                                           Charger(RS_BlkAucuneAdresseAutorisee));
}

// --- Events.

void TClassBlackListageClientServeur::DeclarerEvenement(const UString& ANomEvenement, bool AMachine,
                                                        bool AIp, uint32_t AMalus,
                                                        uint32_t ABonus) {
  // Declaring a known event again replaces its scores but keeps the name as first given.
  auto& e = FTableBlackListageCSEvenement[ANomEvenement];
  if (e.NomEvenement.empty()) e.NomEvenement = ANomEvenement;
  e.Machine = AMachine;
  e.Ip = AIp;
  e.Malus = AMalus;
  e.Bonus = ABonus;
}

bool TClassBlackListageClientServeur::LireEvenement(const UString& ANomEvenement,
                                                    TypeBlackListageCSEvenement& AEvenement) const {
  auto it = FTableBlackListageCSEvenement.find(ANomEvenement);
  if (it == FTableBlackListageCSEvenement.end()) return false;
  AEvenement = it->second;
  return true;
}

bool TClassBlackListageClientServeur::AutoriserEvenement(const UString& AIp,
                                                         const UString& AIdentifiantMachine,
                                                         TDateTime& ADelaiSortie) {
  // Filled in whatever the answer is, and chosen from the name as received, before address-only
  // mode blanks it on the next line.
  ADelaiSortie = FDelaiSortieBlackList[AIdentifiantMachine.empty() ? EntiteIP : EntiteMachine];
  const UString LMachine = FBLackListageUniquementParIP ? UString() : AIdentifiantMachine;
  const uint32_t LIp = DecomposerIP(AIp);
  bool r;
  // A privileged address skips the rules and its own blacklist row. Otherwise forbidding mode
  // admits what is not forbidden, and the normal mode admits only what is controlled; in both the
  // address must not be blocked.
  if (EstIPDuGenre(LIp, ParametreSecuriteClientServeur_AdressePrivilegiee))
    r = true;
  else if (FGererParInterdiction)
    r = !EstIPDuGenre(LIp, ParametreSecuriteClientServeur_AdresseInderdite) &&
        !EstBlacklistee(LIp, EntiteIP, {});
  else
    r = EstIPDuGenre(LIp, ParametreSecuriteClientServeur_AdresseControlee) &&
        !EstBlacklistee(LIp, EntiteIP, {});
  // The machine is looked up only once the address has passed, and this applies to privileged
  // addresses too.
  if (r && !LMachine.empty()) r = !EstBlacklistee(LIp, EntiteMachine, LMachine);
  return r;
}

void TClassBlackListageClientServeur::EnregistrerResultatEvenement(
    const UString& ANomEvenement, const UString& AIp, const UString& AIdentifiantMachine,
    bool AEchec, const UString& ARaison) {
  auto it = FTableBlackListageCSEvenement.find(ANomEvenement);
  // An undeclared event has no scores and changes nothing.
  if (it == FTableBlackListageCSEvenement.end()) return;
  const TypeBlackListageCSEvenement e = it->second;
  const uint32_t LIp = DecomposerIP(AIp);
  // The same amount goes to both rows: an event declared for machine and address with a malus of 3
  // adds 3 to each.
  const uint32_t LMontant = AEchec ? e.Malus : e.Bonus;
  // Without a name there is no machine row: the address row is not scored twice.
  if (e.Machine && !FBLackListageUniquementParIP && !AIdentifiantMachine.empty())
    AppliquerPoints(LIp, EntiteMachine, AIdentifiantMachine, AEchec, LMontant, true, ARaison);
  if (e.Ip) AppliquerPoints(LIp, EntiteIP, {}, AEchec, LMontant, true, ARaison);
}

// --- Rows.

TClassBlackListageClientServeur::TLigne* TClassBlackListageClientServeur::Trouver(
    uint32_t AIp, const UString& AMachine) {
  // An empty machine name designates the row of the address itself.
  auto it = FLignes.find({AIp, AMachine});
  return it == FLignes.end() ? nullptr : &it->second;
}

bool TClassBlackListageClientServeur::LireEnregistrement(uint32_t AIp,
                                                         const UString& AIdentifiantMachine,
                                                         TypeBlackListageCSIP& ALigne) const {
  auto it = FLignes.find({AIp, AIdentifiantMachine});
  if (it == FLignes.end()) return false;
  ALigne = it->second.Donnees;
  return true;
}

void TClassBlackListageClientServeur::Dater(TLigne& ALigne, TDateTime ADate) {
  // The key is copied first because erasing the date entry destroys it. An ordered container's key
  // cannot be edited in place, so dating means erasing and inserting again.
  const TCleLigne LCle = ALigne.PositionDate->second;
  FParDate.erase(ALigne.PositionDate);
  ALigne.Donnees.DateDeDernierEvenement = ADate;
  ALigne.PositionDate = FParDate.emplace(ADate.Valeur, LCle);
}

TClassBlackListageClientServeur::TLigne& TClassBlackListageClientServeur::Inserer(
    uint32_t AIp, const UString& AMachine, const TypeBlackListageCSIP& ADonnees) {
  const TCleLigne LCle{AIp, AMachine};
  // The key must not be present yet: an existing row would have its position overwritten and its
  // former FParDate entry left behind. AppliquerPoints calls this after a failed lookup.
  TLigne& l = FLignes[LCle];
  l.Donnees = ADonnees;
  l.PositionDate = FParDate.emplace(ADonnees.DateDeDernierEvenement.Valeur, LCle);
  return l;
}

void TClassBlackListageClientServeur::Supprimer(const TCleLigne& ACle) {
  auto it = FLignes.find(ACle);
  if (it == FLignes.end()) return;
  // The position is stored inside the row, so the date entry has to go before the row does.
  FParDate.erase(it->second.PositionDate);
  FLignes.erase(it);
}

void TClassBlackListageClientServeur::SoulagerAdresse(const TLigne& ALigneMachine) {
  if (ALigneMachine.Donnees.IdentifiantMachine.empty()) return;
  // A departing machine takes its points off its address. With 12 points on the address, a machine
  // worth 5 leaves 7 and one worth 20 leaves 0; the explicit test avoids an unsigned wrap. Date
  // and blocked state stay as they are.
  if (TLigne* a = Trouver(BlkAdresseDeLigne(ALigneMachine.Donnees), {})) {
    uint32_t& p = a->Donnees.PointBlackList;
    p = p > ALigneMachine.Donnees.PointBlackList ? p - ALigneMachine.Donnees.PointBlackList : 0;
  }
}

void TClassBlackListageClientServeur::AppliquerPoints(uint32_t AIp,
                                                      TypeGenreEntiteABlacklister AEntite,
                                                      const UString& AMachine, bool AEchec,
                                                      uint32_t AMontant, bool ADater,
                                                      const UString& ARaison) {
  const TDateTime LMaintenant = Maintenant();
  const auto Depasse = [this] {
    // A negative limit means no limit on the number of rows.
    return FLimiteNombreEnregistrementBlackList >= 0 &&
           FLignes.size() > static_cast<size_t>(FLimiteNombreEnregistrementBlackList);
  };
  TLigne* l = Trouver(AIp, AMachine);
  // A disabled blacklist or a privileged address still gets a row, but with zero points and no
  // block, so the listings keep showing who came.
  if (FDesactiverLaBlackListe ||
      EstIPDuGenre(AIp, ParametreSecuriteClientServeur_AdressePrivilegiee)) {
    if (l) {
      l->Donnees.PointBlackList = 0;
      l->Donnees.EnBlacklist = false;
      if (ADater) Dater(*l, LMaintenant);
    } else {
      TypeBlackListageCSIP d = BlkLigneVide(AIp, AMachine);
      if (ADater) d.DateDeDernierEvenement = LMaintenant;
      Inserer(AIp, AMachine, d);
      if (Depasse()) SupprimerPlusAncienEnregistrement(true);
    }
    return;
  }
  if (l) {
    // A blocked row takes no points and no new date. The block therefore runs from the moment of
    // entry, and further failures do not prolong it.
    if (l->Donnees.EnBlacklist) return;
    uint32_t& p = l->Donnees.PointBlackList;
    if (AEchec)
      p = p > UINT32_MAX - AMontant ? UINT32_MAX : p + AMontant;
    else
      p = AMontant >= p ? 0 : p - AMontant;
    // Reaching the limit is enough: with a limit of 10, a row at 7 that receives 3 is blocked.
    if (p >= FLimiteBlackListage[AEntite]) {
      l->Donnees.EnBlacklist = true;
      ++l->Donnees.NombreEntreeEnBlackList;
      JournaliserBlacklistage(l->Donnees, KBlkOrigineEntree, ARaison);
    }
    // For a row that has just been blocked, this date is the start of its exit delay.
    if (ADater) Dater(*l, LMaintenant);
    return;
  }
  TypeBlackListageCSIP d = BlkLigneVide(AIp, AMachine);
  // A first success starts at 0: bonus is not saved up against later failures.
  d.PointBlackList = AEchec ? AMontant : 0;
  if (ADater) d.DateDeDernierEvenement = LMaintenant;
  // A single malus as large as the limit blocks the entity at its first event.
  const bool LBlacklistee = d.PointBlackList >= FLimiteBlackListage[AEntite];
  if (LBlacklistee) {
    d.EnBlacklist = true;
    d.NombreEntreeEnBlackList = 1;
  }
  Inserer(AIp, AMachine, d);
  if (LBlacklistee) JournaliserBlacklistage(d, KBlkOrigineEntree, ARaison);
  // Done after the insertion, which can take the table one above its limit; removing the oldest
  // row brings it back.
  if (Depasse()) SupprimerPlusAncienEnregistrement(true);
}

bool TClassBlackListageClientServeur::EstBlacklistee(uint32_t AIp,
                                                     TypeGenreEntiteABlacklister AEntite,
                                                     const UString& AIdentifiantMachine) {
  if (FDesactiverLaBlackListe) return false;
  // Each lookup drops at most one outdated row, spreading the cleaning over the calls. It must
  // come before Trouver, since the deleted row could be the one whose pointer is kept.
  SupprimerPlusAncienEnregistrement(false);
  // The address query ignores any name passed in, because its row is stored under an empty one.
  const UString LMachine = AEntite == EntiteMachine ? AIdentifiantMachine : UString();
  TLigne* l = Trouver(AIp, LMachine);
  if (!l || !l->Donnees.EnBlacklist) return false;
  const TDateTime LMaintenant = Maintenant();
  if (!BlkDepasse(LMaintenant, l->Donnees.DateDeDernierEvenement, FDelaiSortieBlackList[AEntite]))
    return true;
  // Read before the points are overwritten: the difference is what the address gets back below.
  const uint32_t LAnciens = l->Donnees.PointBlackList;
  const uint32_t LSortie = FValeurSortieBlacklistage[AEntite];
  l->Donnees.EnBlacklist = false;
  l->Donnees.PointBlackList = LSortie;
  // The released row starts a new life from now, so its permanence delay restarts as well.
  Dater(*l, LMaintenant);
  if (AEntite == EntiteMachine) {
    // A copy, because AppliquerPoints may insert the address row and evict the oldest one,
    // possibly the row l points to.
    const TypeBlackListageCSIP LMachineLigne = l->Donnees;
    // Credits the address with what the machine lost: from 10 points down to an exit value of 4,
    // the address is relieved of 6. An address that is itself blocked ignores the credit. The
    // release of an address row is not logged.
    AppliquerPoints(AIp, EntiteIP, {}, false, LAnciens > LSortie ? LAnciens - LSortie : 0, true,
                    KBlkDelaiDepasse);
    JournaliserBlacklistage(LMachineLigne, KBlkOrigineSortie, KBlkDelaiDepasse);
  }
  return false;
}

void TClassBlackListageClientServeur::SupprimerPlusAncienEnregistrement(bool AForcer) {
  if (FParDate.empty()) return;
  // The first entry has the oldest date, so if it has not expired, no other has.
  const auto it = FParDate.begin();
  if (!AForcer && !BlkDepasse(Maintenant(), it->first, FDelaiDePermanenceDansLaBlackListe)) return;
  // Copied because Supprimer erases the entry that holds it.
  const TCleLigne LCle = it->second;
  // Must precede the deletion, as it reads the row's points. The lookup throws if the two
  // containers disagree.
  SoulagerAdresse(FLignes.at(LCle));
  Supprimer(LCle);
}

void TClassBlackListageClientServeur::PurgerBlackList() {
  const TDateTime LMaintenant = Maintenant();
  // The loop deletes rows and may add address rows, which changes FParDate, so it walks a copy of
  // the keys.
  std::vector<TCleLigne> LCles;
  LCles.reserve(FParDate.size());
  for (const auto& [d, c] : FParDate) LCles.push_back(c);
  for (const TCleLigne& c : LCles) {
    TLigne* l = Trouver(c.first, c.second);
    // An earlier pass may have evicted this row while applying points.
    if (!l) continue;
    // Permanence is tested first: a row old enough to be forgotten is deleted even if blocked,
    // without an exit entry in the journal.
    if (BlkDepasse(LMaintenant, l->Donnees.DateDeDernierEvenement,
                   FDelaiDePermanenceDansLaBlackListe)) {
      SoulagerAdresse(*l);
      Supprimer(c);
      continue;
    }
    if (!l->Donnees.EnBlacklist) continue;
    const TypeGenreEntiteABlacklister e = c.second.empty() ? EntiteIP : EntiteMachine;
    if (!BlkDepasse(LMaintenant, l->Donnees.DateDeDernierEvenement, FDelaiSortieBlackList[e]))
      continue;
    const uint32_t LAnciens = l->Donnees.PointBlackList;
    const uint32_t LSortie = FValeurSortieBlacklistage[e];
    // Unlike EstBlacklistee, the purge does not date the row again. It keeps its age and can still
    // be forgotten at the normal time, so consulting a listing does not prolong it.
    l->Donnees.EnBlacklist = false;
    l->Donnees.PointBlackList = LSortie;
    if (e == EntiteMachine) {
      const TypeBlackListageCSIP LMachineLigne = l->Donnees;
      // The date is left alone here too, for the address row. The copy above protects the log
      // entry from an eviction, as in EstBlacklistee.
      AppliquerPoints(c.first, EntiteIP, {}, false, LAnciens > LSortie ? LAnciens - LSortie : 0,
                      false, KBlkPurge);
      JournaliserBlacklistage(LMachineLigne, KBlkOrigineSortie, KBlkPurge);
    }
  }
}

void TClassBlackListageClientServeur::EffacerBlacklist() {
  // Emptied together, since the rows hold positions in FParDate.
  FLignes.clear();
  FParDate.clear();
}

void TClassBlackListageClientServeur::JournaliserBlacklistage(const TypeBlackListageCSIP& ALigne,
                                                              const UString& AOrigine,
                                                              const UString& ARaison) const {
  IPtr<IJournauxEvenements> j;
  // Without an event journal the blacklist goes on working and the entry is skipped.
  if (!JournauxEvenementsDisponibles(j) || !j) return;
  // The arguments must follow the order of the message: reason, machine name, then the four bytes.
  // The machine name is empty for an address row.
  j->AjouterEvenement(u"Sécurité", u"Informations", 1,
                      Format(RS_BlkJournal, {ARaison, ALigne.IdentifiantMachine, ALigne.IP_1,
                                             ALigne.IP_2, ALigne.IP_3, ALigne.IP_4}),
                      AOrigine);
}

// --- Rules.

void TClassBlackListageClientServeur::MarquerOctets(uint32_t ADebut, uint32_t AFin,
                                                    TypeParametreSecuriteClientServeur AGenre) {
  // Once two bounds differ at a position, any value may follow it: the
  // filter then lets every value of the later positions through, so that it
  // never refuses an address of the range.
  bool LLibre = false;
  for (int p = 0; p < 4; ++p) {
    auto& f = FTableHashCodingIP[AGenre][p];
    if (LLibre) {
      f.set();
      continue;
    }
    const uint32_t a = BlkOctet(ADebut, p), b = BlkOctet(AFin, p);
    for (uint32_t v = std::min(a, b); v <= std::max(a, b); ++v) f.set(v);
    LLibre = a != b;
  }
}

void TClassBlackListageClientServeur::AjouterIntervalle(uint32_t ADebut, uint32_t AFin,
                                                        TypeParametreSecuriteClientServeur AGenre) {
  auto& m = FIntervalles[AGenre];
  // In 64 bits, the end plus one does not wrap to 0 for a range that ends at 255.255.255.255.
  uint64_t d = ADebut, f = AFin;
  // Merges with every range it touches or overlaps.
  auto it = m.upper_bound(ADebut);
  // The range starting at or before the new one may reach into it or end just before it, so the
  // merge has to begin there.
  if (it != m.begin()) {
    auto p = std::prev(it);
    if (uint64_t(p->second) + 1 >= d) it = p;
  }
  // With 10-20 and 30-40 stored, adding 21-29 first absorbs 10-20, because 20 + 1 reaches 21, then
  // 30-40, because 30 is 29 + 1. A single range 10-40 remains.
  while (it != m.end() && it->first <= f + 1) {
    d = std::min<uint64_t>(d, it->first);
    f = std::max<uint64_t>(f, it->second);
    it = m.erase(it);
  }
  // The stored ranges stay disjoint, which allows EstDansPlageIP to examine just one of them.
  m.emplace(static_cast<uint32_t>(d), static_cast<uint32_t>(f));
}

void TClassBlackListageClientServeur::AutorisationIP(
    const UString& AIP, TypeParametreSecuriteClientServeur APrivilege) {
  // The kind indexes the filter and range tables below, so a value outside them is ignored.
  if (APrivilege >= KNombreParametresSecurite) return;
  const uint32_t a = DecomposerIP(AIP);
  TypeBlackListageCSPrivilegeIP r;
  r.IP_1 = BlkOctet(a, 0);
  r.IP_2 = BlkOctet(a, 1);
  r.IP_3 = BlkOctet(a, 2);
  r.IP_4 = BlkOctet(a, 3);
  // A single address is a range that starts and ends on the same row, so both flags are set.
  r.Debut = r.Fin = true;
  r.Privilege = APrivilege;
  r.Interdiction = 1;
  FRegles.push_back(r);
  // The filter and the ranges must both learn the address, because EstIPDuGenre requires both to
  // agree.
  MarquerOctets(a, a, APrivilege);
  AjouterIntervalle(a, a, APrivilege);
}

void TClassBlackListageClientServeur::AutorisationPlageIP(
    const UString& AIPDebut, const UString& AIPFin, TypeParametreSecuriteClientServeur APrivilege) {
  if (APrivilege >= KNombreParametresSecurite) return;
  uint32_t d = DecomposerIP(AIPDebut), f = DecomposerIP(AIPFin);
  // Bounds given in reverse order are accepted; the tables need the lower one first.
  if (f < d) std::swap(d, f);
  TypeBlackListageCSPrivilegeIP LFin;
  LFin.IP_1 = BlkOctet(f, 0);
  LFin.IP_2 = BlkOctet(f, 1);
  LFin.IP_3 = BlkOctet(f, 2);
  LFin.IP_4 = BlkOctet(f, 3);
  LFin.Fin = true;
  LFin.Privilege = APrivilege;
  // The end row goes in first so that the start row can refer to it. In an empty list the end row
  // takes index 0, the size becomes 1, and the start row stores 1.
  FRegles.push_back(LFin);
  TypeBlackListageCSPrivilegeIP LDebut;
  LDebut.IP_1 = BlkOctet(d, 0);
  LDebut.IP_2 = BlkOctet(d, 1);
  LDebut.IP_3 = BlkOctet(d, 2);
  LDebut.IP_4 = BlkOctet(d, 3);
  LDebut.Debut = true;
  LDebut.NumeroFinIntervalle = static_cast<uint32_t>(FRegles.size());  // the end row, from 1
  LDebut.Privilege = APrivilege;
  LDebut.Interdiction = 1;
  FRegles.push_back(LDebut);
  MarquerOctets(d, f, APrivilege);
  AjouterIntervalle(d, f, APrivilege);
}

void TClassBlackListageClientServeur::InterdictionApplication(
    TypeParametreSecuriteClientServeur APrivilege,
    TypeParametreSecuriteClientServeur AInterdiction) {
  // Leaves both Debut and Fin unset, which is how the activation check and EstUneIPAutorise tell
  // an application rule from an address rule. It names a kind of address and not an address, so
  // the tables are untouched.
  TypeBlackListageCSPrivilegeIP r;
  r.Privilege = APrivilege;
  r.Interdiction = AInterdiction;
  FRegles.push_back(r);
}

void TClassBlackListageClientServeur::EffacerIP() {
  // The three forms of the rules are emptied together; a leftover range or filter bit would
  // describe rules that no longer exist.
  FRegles.clear();
  for (auto& g : FTableHashCodingIP)
    for (auto& p : g) p.reset();
  for (auto& m : FIntervalles) m.clear();
}

bool TClassBlackListageClientServeur::EstDansPlageIP(
    uint32_t AIp, TypeParametreSecuriteClientServeur AGenre) const {
  if (AGenre >= KNombreParametresSecurite) return false;
  const auto& m = FIntervalles[AGenre];
  // Finds the first range starting after the address; the one before it is the only candidate.
  // With 10-20 and 30-40, the value 25 leads back to 10-20, which ends too early, so the answer is
  // no.
  auto it = m.upper_bound(AIp);
  if (it == m.begin()) return false;
  return std::prev(it)->second >= AIp;
}

bool TClassBlackListageClientServeur::EstIPDuGenre(
    uint32_t AIp, TypeParametreSecuriteClientServeur AGenre) const {
  if (AGenre >= KNombreParametresSecurite) return false;
  const auto Filtre = [&] {
    const auto& f = FTableHashCodingIP[AGenre];
    return f[0][BlkOctet(AIp, 0)] && f[1][BlkOctet(AIp, 1)] && f[2][BlkOctet(AIp, 2)] &&
           f[3][BlkOctet(AIp, 3)];
  };
  // The mode decides the default: everything is controlled when the list forbids, and everything
  // is forbidden when the list allows. These answers do not consult the tables.
  if (AGenre == ParametreSecuriteClientServeur_AdresseControlee && FGererParInterdiction)
    return true;
  if (AGenre == ParametreSecuriteClientServeur_AdresseInderdite && !FGererParInterdiction)
    return true;
  // Four bit tests reject most foreign addresses before the map is searched; the range has the
  // last word.
  return Filtre() && EstDansPlageIP(AIp, AGenre);
}

bool TClassBlackListageClientServeur::EstUneIPAutorise(const UString& AIp,
                                                       TypeParametreSecuriteClientServeur AGenre) {
  // With application filtering off, this check accepts every address.
  if (!FFiltrageDesApplications) return true;
  const uint32_t LIp = DecomposerIP(AIp);
  // For these two kinds the list is an admission list: an address absent from it is refused.
  if (AGenre == ParametreSecuriteClientServeur_AdresseServeurHttp ||
      AGenre == ParametreSecuriteClientServeur_AdresseRelais)
    return EstIPDuGenre(LIp, AGenre);
  // Server and web service kinds pass without a test. Clients follow the opposite logic to the
  // lists above: accepted unless an application rule excludes a kind that contains their address.
  if (AGenre != ParametreSecuriteClientServeur_AdresseClient) return true;
  for (const auto& r : FRegles) {
    if (r.Debut || r.Fin || r.Interdiction != ParametreSecuriteClientServeur_AdresseClient)
      continue;
    if (EstIPDuGenre(LIp, static_cast<TypeParametreSecuriteClientServeur>(r.Privilege)))
      return false;
  }
  return true;
}

bool TClassBlackListageClientServeur::EstUneIPServeurAutorise(const UString& AIp) {
  return EstUneIPAutorise(AIp, ParametreSecuriteClientServeur_AdresseServeur);
}
bool TClassBlackListageClientServeur::EstUneIPServeurHttpAutorise(const UString& AIp) {
  return EstUneIPAutorise(AIp, ParametreSecuriteClientServeur_AdresseServeurHttp);
}
bool TClassBlackListageClientServeur::EstUneIPRelaisAutorise(const UString& AIp) {
  return EstUneIPAutorise(AIp, ParametreSecuriteClientServeur_AdresseRelais);
}
bool TClassBlackListageClientServeur::EstUneIPServiceWebAutorise(const UString& AIp) {
  return EstUneIPAutorise(AIp, ParametreSecuriteClientServeur_AdresseServiceWeb);
}
bool TClassBlackListageClientServeur::EstUneIPClientAutorise(const UString& AIp) {
  return EstUneIPAutorise(AIp, ParametreSecuriteClientServeur_AdresseClient);
}

// --- Listings.

UString TClassBlackListageClientServeur::ProduireChainePourAffichageBlackListIP() {
  // Purging first means expired blocks are not shown as current. The rows then come out with the
  // oldest event first.
  PurgerBlackList();
  UString r;
  const UString& s = FSeparateurPourAffichage;
  for (const auto& [d, c] : FParDate) {
    const TypeBlackListageCSIP& l = FLignes.at(c).Donnees;
    // Each row gives six fields, every one followed by the separator, the last included. Nothing
    // else marks the end of a row, so a reader has to count in sixes.
    r += (l.EnBlacklist ? u"En Black-Liste" : u"No Black-Liste") + s;
    r += IPEnTexte(c.first) + s;
    r += l.IdentifiantMachine + s;
    r += BlkHeure(l.DateDeDernierEvenement) + s;
    r += BlkEntier(l.NombreEntreeEnBlackList) + s;
    r += BlkEntier(l.PointBlackList) + s;
  }
  return r;
}

UString TClassBlackListageClientServeur::ProduireChainePourAffichageHTMLBlackListIP() {
  // The purge has to finish before the loop below, because it modifies the container that the loop
  // walks.
  PurgerBlackList();
  UString r =
      u"<TABLE cellspacing=\"0\" cellpadding=\"0\"><TR align=center>"
      u"<TD class=titre width=74px>Heure</TD>"
      u"<TD class=titre width=240px>IP</TD>"
      u"<TD class=titre width=34px>Etat</TD>"
      u"<TD class=titre width=48px>Nb. sus.</TD>"
      u"<TD class=titreborddroit width=48px>Points</TD></TR>";
  for (const auto& [d, c] : FParDate) {
    const TypeBlackListageCSIP& l = FLignes.at(c).Donnees;
    r += u"<TR><TD class=contenubordgauche>" + BlkHeure(l.DateDeDernierEvenement) + u"</TD>";
    r += u"<TD class=contenu>" + IPEnTexte(c.first);
    // Machine names are what peers announced: never markup.
    if (!l.IdentifiantMachine.empty()) r += u" - " + EchapperTexteXml(l.IdentifiantMachine, true);
    r += u"</TD>";
    // A blocked row shows a red cell with an S; other rows get a non-breaking space, so that the
    // cell is not empty.
    r += l.EnBlacklist ? u"<TD align=\"center\" bgcolor=\"#FF0000\" class=contenu>S</TD>"
                       : u"<TD class=contenu>&nbsp;</TD>";
    r += u"<TD align=\"center\" class=contenu>" + BlkEntier(l.NombreEntreeEnBlackList) + u"</TD>";
    r += u"<TD align=\"center\" class=contenuborddroit>" + BlkEntier(l.PointBlackList) +
         u"</TD></TR>";
  }
  return r + u"</TABLE>";
}

}  // namespace tessaron
