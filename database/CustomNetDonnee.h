// A stored datum of a base file: one per table, after the parameter blocks.
// Reading runs AvantLecture, LireEntete, LireDonnee and ConvertirPostTable;
// writing AvantEcriture, EcrireEntete, EcrireDonnees and ApresEcriture; the
// errors of each step are collected into one error that is raised at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "database/InfosNetBase.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/TypeVersion.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

class TCommandeModification;
class TCustomNetDonnee;

using TOnDeleteCustomNetDonnee = TPtrMethode<TCustomNetDonnee*>;

struct INetEnvoiPartiel : public virtual IInterface {
  TS_INTERFACE(INetEnvoiPartiel, "{79809FF8-A5A9-47E5-A885-26BF29C359D1}");
  virtual void DebuterEnvoiPartiel() = 0;
  virtual void TerminerEnvoiPartiel() = 0;
  virtual bool GetEnvoiPartiel() = 0;
  virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

// Accumulates ASource under ATitre into AErreur (created on first use).
void CumulerErreur(const IPtr<IErreur>& ASource, IPtr<IErreur>& AErreur, const UString& ATitre);
// Adds a new error of text AMessage under ATitre.
void AjouterErreur(const UString& AMessage, IPtr<IErreur>& AErreur, const UString& ATitre);

class TCustomNetDonnee : public TObjetSerialisable, public virtual INetEnvoiPartiel {
 public:
  TS_CLASSE(TCustomNetDonnee, TObjetSerialisable)
  TS_INTERFACES(INetEnvoiPartiel)
  // Answers whether a state is in a state set.
  using TFonctionEtat = std::function<bool(int32_t AEtat)>;

  // AOwner is the stored base; its IInfosNetBase view, when it has one, is
  // kept uncounted (the owner owns the datum).
  TCustomNetDonnee(TObjetInterfacable* AOwner, const uint8_t* AVersion, int32_t ALongueurVersion,
                   UString ANom);
  ~TCustomNetDonnee() override;

  // --- INetEnvoiPartiel.
  void DebuterEnvoiPartiel() override {}
  void TerminerEnvoiPartiel() override {}
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool AValeur) override;

  virtual void LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void AvantLecture(IPtr<IErreur>&) {}
  virtual void ConvertirPostTable(IPtr<IErreur>&) {}
  virtual void EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void EcrireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void AvantEcriture(IPtr<IErreur>&) {}
  virtual void ApresEcriture(IPtr<IErreur>&) {}
  virtual void GetNomClasseTable(UString& ANom) { ANom.clear(); }
  virtual void ExecuterCommande(TCommandeModification*, IPtr<IResultat>& AResultat) { AResultat = nullptr; }

  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  const UString& GetNom() const { return FNom; }
  TObjetInterfacable* GetOwner() const { return FOwner; }
  const TypeVersion& GetVersion() const { return FVersion; }
  IInvocateurMultiple<TOnDeleteCustomNetDonnee>* InvocateurSuppression() { return FInvocateurSuppression.get(); }

  IInfosNetBase* GetInfosNetBase() const { return FInfosNetBase; }
  // Replaces the owner's state set as the answer of EtatPresent (an owner
  // without IInfosNetBase); nil goes back to the owner's.
  void SetFonctionEtat(TFonctionEtat AFonction) { FFonctionEtat = std::move(AFonction); }
  // Whether the owner's state set holds AEtat (false without owner).
  bool EtatPresent(int32_t AEtat) const;

 private:
  IPtr<IInvocateurMultiple<TOnDeleteCustomNetDonnee>> FInvocateurSuppression;
  bool FEnvoiPartiel = false;
  UString FNom;
  TObjetInterfacable* FOwner;
  IInfosNetBase* FInfosNetBase;  // uncounted
  TypeVersion FVersion;
  TFonctionEtat FFonctionEtat;
};

}  // namespace tessaron
