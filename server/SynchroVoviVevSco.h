// The school-base form of the Live@edu synchronisation
// (TGestionSynchroVoviVevSco): one per school base the server opens,
// registered in the base's objects, over the people of the users base
// (genre 0), the base's teachers (genre 1) and a source of ours for each of
// pupils (2), responsibles (3) and staff (4) until their tables have their
// services. Accounts are made and changed through the account services
// (IServiceUtilisateur and IServiceVoviVev of the users base,
// IServiceVoviVevUtilisateur and IServiceVoviVev of the school base): those
// of the base's list of services when it has them, else its own.
//
// A base's own list of services lacking them, the synchroniser makes the
// two account services on a list of its own (CreerServicesVoviVevBase).
// Main thread of the base.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/interfaces/people/ServiceVoviVevUtilisateur.h"
#include "server/SynchroVoviVev.h"
#include "service/base/IntfServiceVoviVev.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

class TBaseXi;
class TBaseXiSco;
class TBaseXiUTI;
class TListeProxiesServicesInvocables;
class TXiVoviVev;

// A person of genres 2 to 4 as its source gives it.
struct TypePersonneVoviVev {
  uint32_t FNumero = 0;  // record number in its table
  UString FNom, FPrenom;
  uint32_t FNumeroVoviVev = 0;  // 0: no account
};

// The people of one genre of a school base, in their table's order.
class ISourcePersonnesVoviVev {
 public:
  virtual ~ISourcePersonnesVoviVev() = default;
  virtual std::vector<TypePersonneVoviVev> Personnes() = 0;
  // A pupil's class record number on ADate; 0 for none.
  virtual uint32_t Classe(uint32_t /*ANumero*/, TDateTime /*ADate*/) { return 0; }
  // Creates the person's account (IServiceVoviVev.Creer of ABaseXi) and
  // gives it to the person; raises, the person unchanged, on failure.
  virtual void CreerVoviVev(TBaseXiSco* ABaseXi, uint32_t ANumero, const UString& AEmail,
                            const TypeMotDePasseChiffre& AMotDePasse) = 0;
};

// The account services of a school base on AListe: IServiceVoviVev over its
// Live@edu table, then the people's IServiceVoviVevUtilisateur.
void CreerServicesVoviVevBase(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABaseXi);

class TGestionSynchroVoviVevSco : public TObjetInterfacable, public TGestionSynchroVoviVev {
 public:
  TS_CLASSE(TGestionSynchroVoviVevSco, TObjetInterfacable)
  // Registered in ABaseXi's objects once built (freed by the base).
  explicit TGestionSynchroVoviVevSco(TBaseXiSco* ABaseXi);
  ~TGestionSynchroVoviVevSco() override;

  // The people of genre AGenre (2 to 4); none: no one of that genre.
  void SetSourcePersonnes(uint8_t AGenre, std::shared_ptr<ISourcePersonnesVoviVev> ASource);
  // The users base (default: the server's, GetBaseUtilisateurs); none: no
  // one of genre 0.
  void SetBaseUtilisateurs(std::function<TBaseXiUTI*()> ABase) {
    FBaseUtilisateurs = std::move(ABase);
  }
  // The day the pupils' classes are taken on: today within the base's
  // school year, else the year's last date.
  TDateTime DateReference() const;
  // Registers the object in its base.
  void AfterConstruction() override;

 protected:
  void CollecterUtilisateurs() override;
  void GetNomPrenom(const TypeUtilisateur& AUtilisateur, UString& ANom, UString& APrenom) override;
  void GetInfosDistribution(const TypeUtilisateur& AUtilisateur, UString& AEmail, UString& AClasse,
                            UString& AGuid) override;
  void CreerCompteVoviVev(const TypeUtilisateur& AUtilisateur, UStringView AEmail,
                          const TypeMotDePasseChiffre& AMotDePasse) override;
  bool IdentifierUtilisateurRapport(const TypeElementRapportVoviVev& AElement,
                                    TypeUtilisateur& AUtilisateur) override;
  void TraiterUtilisateurRapport(const TypeUtilisateur& AUtilisateur,
                                 const TypeElementRapportVoviVev& AElement) override;
  void CollecterComptesActifs() override;
  void CollecterClasses() override;
  UString GetEmailVoviVev(const TypeUtilisateur& AUtilisateur) override;
  UString GetGuidVoviVev(const TypeUtilisateur& AUtilisateur) override;
  void AvantAnalyseRapport() override;

 private:
  // The people of every genre, genre by genre, each in its table's order.
  std::vector<TypeUtilisateur> Personnes();
  // Reads the sources again (genres 2 to 4).
  void LireSources();
  const TypePersonneVoviVev* PersonneSource(const TypeUtilisateur& AUtilisateur) const;
  uint32_t NumeroVoviVev(const TypeUtilisateur& AUtilisateur) const;
  TXiVoviVev* TableVoviVev(uint8_t AGenre) const;
  TBaseXiUTI* BaseUtilisateurs() const { return FBaseUtilisateurs ? FBaseUtilisateurs() : nullptr; }
  // The account service of the users base (genre 0) or of the school base.
  IPtr<IServiceVoviVev> ServiceVoviVev(uint8_t AGenre);
  TListeProxiesServicesInvocables* ListeUtilisateurs();
  TListeProxiesServicesInvocables* ListeSco();

  TBaseXiSco* FBaseXiSco;
  std::function<TBaseXiUTI*()> FBaseUtilisateurs;
  std::array<std::shared_ptr<ISourcePersonnesVoviVev>, 5> FSources;
  // Per genre 2 to 4, the people read last, by record number.
  std::array<std::unordered_map<uint32_t, TypePersonneVoviVev>, 5> FPersonnesSources;
  std::array<std::vector<uint32_t>, 5> FOrdreSources;
  // The services made here when a base's list has none.
  std::unique_ptr<TListeProxiesServicesInvocables> FListeSco, FListeUtilisateurs;
  TBaseXiUTI* FBaseListeUtilisateurs = nullptr;
};

// The synchroniser registered in ABase; none when it has none.
TGestionSynchroVoviVev* GetGestionSynchroVoviVev(TBaseXi* ABase);

}  // namespace tessaron
