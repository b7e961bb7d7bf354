// A stored datum of a base file: one per table, after the parameter blocks.
// Reading runs AvantLecture, LireEntete, LireDonnee and ConvertirPostTable;
// writing AvantEcriture, EcrireEntete, EcrireDonnees and ApresEcriture; the
// errors of each step are collected into one error that is raised at the end.
// Also the collector of errors that the stored base's steps share.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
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

// Gathers the errors of successive steps under one title: each step fills an
// error of its own, which is accumulated (CumulerErreur) into the collected
// error, created with the title at the first error. The collected error is
// the collector's own, or a caller's that other code may fill meanwhile.
// A title given as a function is built at the first error only: a step run
// once per article costs no text while nothing fails.
class TCollecteurErreurs {
 public:
  using TFabriqueTitre = std::function<UString()>;

  explicit TCollecteurErreurs(UString ATitre) : FErreur(FPropre), FTitre(std::move(ATitre)) {}
  // Into AErreur, kept as it is.
  TCollecteurErreurs(IPtr<IErreur>& AErreur, UString ATitre)
      : FErreur(AErreur), FTitre(std::move(ATitre)) {}
  TCollecteurErreurs(IPtr<IErreur>& AErreur, TFabriqueTitre ATitre)
      : FErreur(AErreur), FFabriqueTitre(std::move(ATitre)) {}
  TCollecteurErreurs(const TCollecteurErreurs&) = delete;
  TCollecteurErreurs& operator=(const TCollecteurErreurs&) = delete;

  // Runs AEtape(IPtr<IErreur>& e), e nil at first, then accumulates e. When
  // the step raises, what it had put in e is dropped: its exception reports.
  template <class F>
  void Etape(F&& AEtape) {
    IPtr<IErreur> e;
    std::forward<F>(AEtape)(e);
    Cumuler(e);
  }
  // The same, but what the step had put in e is also accumulated when it
  // raises, before its exception goes on.
  template <class F>
  void EtapeMemeEnEchec(F&& AEtape) {
    IPtr<IErreur> e;
    try {
      std::forward<F>(AEtape)(e);
    } catch (...) {
      Cumuler(e);
      throw;
    }
    Cumuler(e);
  }
  // Accumulates ASource (nothing when nil).
  void Cumuler(const IPtr<IErreur>& ASource) {
    if (ASource) CumulerErreur(ASource, FErreur, Titre());
  }
  // Adds a new error of text AMessage.
  void AjouterMessage(const UString& AMessage) { AjouterErreur(AMessage, FErreur, Titre()); }

  const IPtr<IErreur>& Erreur() const { return FErreur; }

 private:
  const UString& Titre() {
    if (FFabriqueTitre) {
      FTitre = FFabriqueTitre();
      FFabriqueTitre = nullptr;
    }
    return FTitre;
  }

  IPtr<IErreur> FPropre;
  IPtr<IErreur>& FErreur;
  UString FTitre;
  TFabriqueTitre FFabriqueTitre;
};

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
  // About the bytes that Serialiser would write, strings in AEncodage: what
  // a whole write reserves for the datum ahead (0: unknown).
  virtual int64_t EstimerTailleStockee(TypeEncodage) { return 0; }
  virtual void ExecuterCommande(TCommandeModification*, IPtr<IResultat>& AResultat) {
    AResultat = nullptr;
  }

  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  const UString& GetNom() const { return FNom; }
  TObjetInterfacable* GetOwner() const { return FOwner; }
  const TypeVersion& GetVersion() const { return FVersion; }
  IInvocateurMultiple<TOnDeleteCustomNetDonnee>* InvocateurSuppression() {
    return FInvocateurSuppression.get();
  }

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
