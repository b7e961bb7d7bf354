// The blacklisting of client/server peers. The protocol layers report named
// events about a remote address, and about a machine seen behind it, as
// successes or failures; failures add points, some successes remove points,
// and a row whose points reach its threshold is refused for a while. The same
// object holds the address rules of the security settings (privileged,
// controlled, forbidden addresses, addresses allowed per kind of peer) and
// refuses the activation of the server when they would let nobody in.
//
// A range holds every address between its bounds in 32-bit order; the
// per-octet flags only filter quickly and never refuse a member of a range.
// An event reported without a machine name scores the address row only.
// The address table is bounded by its row limit and each check forgets at
// most one idle row.
//
// TBlackListageClientServeur is what the transports see of it (tests give
// their own); TClassBlackListageClientServeur is the server's object.
// Everything runs on the main thread.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IServeur;
struct TypeContexteActivation;

class TBlackListageClientServeur {
 public:
  virtual ~TBlackListageClientServeur() = default;
  // Scores one event: AEchec true adds its malus, false removes its bonus;
  // ARaison is journalled when the peer becomes blacklisted.
  virtual void EnregistrerResultatEvenement(const UString& ANomEvenement, const UString& AIp,
                                            const UString& AIdentifiantMachine, bool AEchec,
                                            const UString& ARaison) = 0;
  // May this address (and machine, when named) talk to the server now;
  // ADelaiSortie receives how long a refusal lasts.
  virtual bool AutoriserEvenement(const UString& /*AIp*/, const UString& /*AIdentifiantMachine*/,
                                  TDateTime& ADelaiSortie) {
    ADelaiSortie = 0;
    return true;
  }
  // May a peer of that kind connect from this address.
  virtual bool EstUneIPServeurAutorise(const UString&) { return true; }
  virtual bool EstUneIPServeurHttpAutorise(const UString&) { return true; }
  virtual bool EstUneIPRelaisAutorise(const UString&) { return true; }
  virtual bool EstUneIPServiceWebAutorise(const UString&) { return true; }
  virtual bool EstUneIPClientAutorise(const UString&) { return true; }
};

enum TypeGenreEntiteABlacklister : uint8_t { EntiteIP, EntiteMachine };

enum TypeParametreSecuriteClientServeur : uint8_t {
  ParametreSecuriteClientServeur_Erreur,
  ParametreSecuriteClientServeur_Aucune,
  ParametreSecuriteClientServeur_AdresseControlee,
  ParametreSecuriteClientServeur_AdressePrivilegiee,
  ParametreSecuriteClientServeur_AdresseInderdite,
  ParametreSecuriteClientServeur_AdresseServeur,
  ParametreSecuriteClientServeur_AdresseServeurHttp,
  ParametreSecuriteClientServeur_AdresseRelais,
  ParametreSecuriteClientServeur_AdresseServiceWeb,
  ParametreSecuriteClientServeur_AdresseClient
};
inline constexpr size_t KNombreParametresSecurite = 10;

struct TypeBlackListageCSEvenement {
  UString NomEvenement;
  bool Machine = false;
  bool Ip = false;
  uint32_t Malus = 0;
  uint32_t Bonus = 0;
};

// A rule: a single address (Debut and Fin), the start of a range (Debut,
// NumeroFinIntervalle the end row's number), its end (Fin), or a peer rule
// (neither; Privilege a kind of address, Interdiction the kind of peer).
struct TypeBlackListageCSPrivilegeIP {
  uint32_t IP_1 = 0, IP_2 = 0, IP_3 = 0, IP_4 = 0;
  bool Debut = false;
  bool Fin = false;
  uint32_t NumeroFinIntervalle = 0;
  uint32_t Privilege = 0;
  uint32_t Interdiction = 0;
};

// A row of an address (IdentifiantMachine empty) or of a machine seen behind it.
struct TypeBlackListageCSIP {
  uint32_t IP_1 = 0, IP_2 = 0, IP_3 = 0, IP_4 = 0;
  UString IdentifiantMachine;
  bool EnBlacklist = false;
  uint32_t PointBlackList = 0;
  uint32_t NombreEntreeEnBlackList = 0;
  TDateTime DateDeDernierEvenement;
};

// A dotted address as a number, IP_1 in the high byte (so numbers compare as
// addresses do); a text that does not parse is 0.0.0.0.
uint32_t DecomposerIP(const UString& AIp);
UString IPEnTexte(uint32_t AIp);

class TClassBlackListageClientServeur : public TBlackListageClientServeur {
 public:
  // The time of every check and row ("now"); the wall clock unless a test
  // gives its own.
  using THorlogeBlackListage = std::function<TDateTime()>;

  TClassBlackListageClientServeur();
  ~TClassBlackListageClientServeur() override;
  TClassBlackListageClientServeur(const TClassBlackListageClientServeur&) = delete;
  TClassBlackListageClientServeur& operator=(const TClassBlackListageClientServeur&) = delete;

  void SetHorloge(THorlogeBlackListage AHorloge);

  // Moves the ControlerActivation subscription from the previous server's
  // activation query to AServeur's (nil: none).
  void SetServeur(const IPtr<IServeur>& AServeur);
  const IPtr<IServeur>& Serveur() const { return FServeur; }

  void DeclarerEvenement(const UString& ANomEvenement, bool AMachine, bool AIp, uint32_t AMalus,
                         uint32_t ABonus);
  bool AutoriserEvenement(const UString& AIp, const UString& AIdentifiantMachine,
                          TDateTime& ADelaiSortie) override;
  void EnregistrerResultatEvenement(const UString& ANomEvenement, const UString& AIp,
                                    const UString& AIdentifiantMachine, bool AEchec,
                                    const UString& ARaison) override;

  // --- Rules.
  void AutorisationIP(const UString& AIP, TypeParametreSecuriteClientServeur APrivilege);
  // Both bounds included, in either order.
  void AutorisationPlageIP(const UString& AIPDebut, const UString& AIPFin,
                           TypeParametreSecuriteClientServeur APrivilege);
  void InterdictionApplication(TypeParametreSecuriteClientServeur APrivilege,
                               TypeParametreSecuriteClientServeur AInterdiction);
  void EffacerIP();
  void EffacerBlacklist();
  void PurgerBlackList();

  bool EstUneIPServeurAutorise(const UString& AIp) override;
  bool EstUneIPServeurHttpAutorise(const UString& AIp) override;
  bool EstUneIPRelaisAutorise(const UString& AIp) override;
  bool EstUneIPServiceWebAutorise(const UString& AIp) override;
  bool EstUneIPClientAutorise(const UString& AIp) override;

  // Does the address belong to the rules of that kind (modes included).
  bool EstIPDuGenre(uint32_t AIp, TypeParametreSecuriteClientServeur AGenre) const;
  // Is it one of the single addresses or within one of the ranges of that kind.
  bool EstDansPlageIP(uint32_t AIp, TypeParametreSecuriteClientServeur AGenre) const;
  bool EstBlacklistee(uint32_t AIp, TypeGenreEntiteABlacklister AEntite,
                      const UString& AIdentifiantMachine);

  // The handler of the server's activation query: raises
  // EErreurMiseEnServiceParametresSecuriteIncorrects when only named
  // addresses are allowed and no address rule lets any in.
  void ControlerActivation(const TypeContexteActivation& AContexte);

  // Listings of the address rows, idlest first (both purge first).
  UString ProduireChainePourAffichageBlackListIP();
  UString ProduireChainePourAffichageHTMLBlackListIP();

  // --- Settings (written by the security settings).
  uint32_t GetLimiteBlackListage(TypeGenreEntiteABlacklister i) const {
    return FLimiteBlackListage[i];
  }
  void SetLimiteBlackListage(TypeGenreEntiteABlacklister i, uint32_t v) {
    FLimiteBlackListage[i] = v;
  }
  uint32_t GetValeurSortieBlacklistage(TypeGenreEntiteABlacklister i) const {
    return FValeurSortieBlacklistage[i];
  }
  void SetValeurSortieBlacklistage(TypeGenreEntiteABlacklister i, uint32_t v) {
    FValeurSortieBlacklistage[i] = v;
  }
  TDateTime GetDelaiSortieBlackList(TypeGenreEntiteABlacklister i) const {
    return FDelaiSortieBlackList[i];
  }
  void SetDelaiSortieBlackList(TypeGenreEntiteABlacklister i, TDateTime v) {
    FDelaiSortieBlackList[i] = v;
  }

  bool FBLackListageUniquementParIP = false;
  bool FModePasDeBlacklistage = false;
  bool FGererParInterdiction = true;
  bool FFiltrageDesApplications = false;
  int32_t FLimiteNombreEnregistrementBlackList = 500;
  TDateTime FDelaiDePermanenceDansLaBlackListe;
  bool FDesactiverLaBlackListe = false;
  UString FSeparateurPourAffichage = u";";

  // --- Inspection (tests, administration).
  size_t NombreEnregistrements() const { return FLignes.size(); }
  bool LireEnregistrement(uint32_t AIp, const UString& AIdentifiantMachine,
                          TypeBlackListageCSIP& ALigne) const;
  const std::vector<TypeBlackListageCSPrivilegeIP>& Regles() const { return FRegles; }
  bool LireEvenement(const UString& ANomEvenement, TypeBlackListageCSEvenement& AEvenement) const;

 private:
  using TCleLigne = std::pair<uint32_t, UString>;
  struct TLigne {
    TypeBlackListageCSIP Donnees;
    std::multimap<double, TCleLigne>::iterator PositionDate;
  };
  struct TMoinsSansCasse {
    bool operator()(const UString& A, const UString& B) const;
  };

  TDateTime Maintenant() const;
  TLigne* Trouver(uint32_t AIp, const UString& AMachine);
  void Dater(TLigne& ALigne, TDateTime ADate);
  TLigne& Inserer(uint32_t AIp, const UString& AMachine, const TypeBlackListageCSIP& ADonnees);
  void Supprimer(const TCleLigne& ACle);
  // A machine row that goes takes its points off its address row.
  void SoulagerAdresse(const TLigne& ALigneMachine);
  void AppliquerPoints(uint32_t AIp, TypeGenreEntiteABlacklister AEntite, const UString& AMachine,
                       bool AEchec, uint32_t AMontant, bool ADater, const UString& ARaison);
  void SupprimerPlusAncienEnregistrement(bool AForcer);
  void JournaliserBlacklistage(const TypeBlackListageCSIP& ALigne, const UString& AOrigine,
                               const UString& ARaison) const;
  bool EstUneIPAutorise(const UString& AIp, TypeParametreSecuriteClientServeur AGenre);
  void MarquerOctets(uint32_t ADebut, uint32_t AFin, TypeParametreSecuriteClientServeur AGenre);
  void AjouterIntervalle(uint32_t ADebut, uint32_t AFin, TypeParametreSecuriteClientServeur AGenre);

  std::array<uint32_t, 2> FLimiteBlackListage{};
  std::array<uint32_t, 2> FValeurSortieBlacklistage{};
  std::array<TDateTime, 2> FDelaiSortieBlackList{};
  // [kind][octet position 0..3]: the values a rule of that kind may hold there.
  std::array<std::array<std::bitset<256>, 4>, KNombreParametresSecurite> FTableHashCodingIP{};
  // [kind]: the addresses of its rules as disjoint ranges, start -> end.
  std::array<std::map<uint32_t, uint32_t>, KNombreParametresSecurite> FIntervalles;

  std::map<UString, TypeBlackListageCSEvenement, TMoinsSansCasse> FTableBlackListageCSEvenement;
  std::vector<TypeBlackListageCSPrivilegeIP> FRegles;
  std::map<TCleLigne, TLigne> FLignes;
  std::multimap<double, TCleLigne> FParDate;

  IPtr<IServeur> FServeur;
  THorlogeBlackListage FHorloge;
};

}  // namespace tessaron
