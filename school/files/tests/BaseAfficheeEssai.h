// Fixtures of the list of open bases and of the displayed-base tests: an
// instanciator of the tests' small stored base (essais/NetBaseEssai.h), with
// a variant whose class changes are appended to the base file as commands
// and replayed at the next read (as the data server journals a served
// base's changes), and a helper that writes a base file with given classes.
#pragma once

#include <algorithm>
#include <vector>

#include "database/BaseXi.h"
#include "database/LectureEcritureCommandesModifications.h"
#include "essais/NetBaseEssai.h"
#include "school/files/InstanciateurBase.h"

namespace tessaron::essai {

// A change of one class: its kind (0 creation, 1 modification, 2 deletion)
// and the class record.
class TCommandeClasseNB : public TCommandeModification {
 public:
  TS_CLASSE(TCommandeClasseNB, TCommandeModification)
  TCommandeClasseNB(TCustomNetDonnee* ACible, uint8_t AAction, TypeClasseNB AClasse)
      : TCommandeModification(ACible, TypeActionsCommandeSerialisee{ACS_EcritureDansFichier}),
        Action(AAction),
        Enregistrement(std::move(AClasse)) {}
  uint8_t Action;
  TypeClasseNB Enregistrement;
};

// The tests' layout with commands after the data sections: "CMD", the
// target's name, the kind, the Ident and the name of the class.
class TNetFormatterNBCommandes : public TNetFormatterNB {
 public:
  TS_CLASSE(TNetFormatterNBCommandes, TNetFormatterNB)
  using TNetFormatterNB::TNetFormatterNB;
  bool DebutDonnees() override {
    if (FDonneesLues >= NombreDonneesAnnoncees()) return false;
    ++FDonneesLues;
    return TNetFormatterNB::DebutDonnees();
  }
  void EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>&) override {
    auto* c = static_cast<TCommandeClasseNB*>(ACommande);
    EcrireString(u"CMD");
    EcrireString(c->GetCible()->GetNom());
    EcrireByte(c->Action);
    EcrireLongWord(c->Enregistrement.Ident);
    EcrireString(c->Enregistrement.Nom);
  }
  bool DebutCommandes() override {
    if (GetFlux()->Restant() == 0) return false;
    UString LEtiquette;
    LireString(LEtiquette);
    if (LEtiquette != u"CMD") throw EReadError(u"commande attendue");
    return true;
  }
  void LireCommande(IPtr<TCommandeModification>& ACommande, IPtr<IErreur>&) override {
    UString LCible;
    uint8_t LAction = 0;
    TypeClasseNB LClasse;
    LireString(LCible);
    LireByte(LAction);
    LireLongWord(LClasse.Ident);
    LireString(LClasse.Nom);
    ACommande = Nouveau<TCommandeClasseNB>(Base()->GetNetDonneeParNom(LCible), LAction, LClasse);
  }

 private:
  int32_t FDonneesLues = 0;
};

class TListeNetFormatterClassNBCommandes : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeNetFormatterClassNBCommandes, TListeNetFormatterClass)
 protected:
  void DeclarerFormatters() override {
    FFormatterCourant = ClasseNetFormatter<TNetFormatterNBCommandes>();
    FFormatters = {ClasseNetFormatter<TNetFormatterNBCommandes>()};
  }
};

// The stored classes: each change of a loaded base that has its file is
// appended to that file at once; a command read is applied.
class TNetXiClassesJournalisees : public TNetXiNB<TypeClasseNB> {
 public:
  using TNetXiNB<TypeClasseNB>::TNetXiNB;
  void EnregistrerModification(int32_t AAction, uint32_t ANumero) override {
    auto* b = dynamic_cast<TNetBase*>(GetOwner());
    if (!b || !b->EstChargee() || b->GetChemin().empty() || !b->GetFichierNetBase() ||
        !b->GetLectureEcritureCommandes())
      return;
    TypeClasseNB c;
    GetTable()->LireArticle(ANumero, &c);
    auto LCommande = Nouveau<TCommandeClasseNB>(this, static_cast<uint8_t>(AAction), c);
    TypeCommandeSerialisee s;
    b->GetLectureEcritureCommandes()->SerialiserCommande(LCommande.get(), s);
    IPtr<IErreur> e;
    b->GetFichierNetBase()->EcrireCommandes({s}, e);
  }
  void ExecuterCommande(TCommandeModification* ACommande, IPtr<IResultat>& AResultat) override {
    auto* c = dynamic_cast<TCommandeClasseNB*>(ACommande);
    if (!c) return;
    IPtr<IErreur> e;
    AppliquerModification(&c->Enregistrement, c->Action, e, c->Enregistrement.Ident);
    AResultat = e;
  }
};

inline TNetXi* ConstruireClassesJournalisees(TNetBase* ABase, int32_t ALongueurVersion,
                                             const uint8_t* AVersion,
                                             IPtr<ISessionDeTravail> ASession, const UString& ANom,
                                             TXiClientServeur_* ATable, TBaseXi*) {
  return CreerNonCompte<TNetXiClassesJournalisees>(ABase, ALongueurVersion, AVersion,
                                                   std::move(ASession), ANom, ATable);
}

class TNetBaseNBJournalisee : public TNetBaseNB {
 public:
  TS_CLASSE(TNetBaseNBJournalisee, TNetBaseNB)
  using TNetBaseNB::TNetBaseNB;
  void InstancierNetDonnees() override {
    const uint8_t v1[] = {1};
    CreerNetXi(&ConstruireClassesJournalisees, TXiClassesNB::ClasseStatique(), 1, v1, u"CLASSES");
    CreerNetXi(&ConstruireNetXiNB<TypeEleveNB>, TXiElevesNB::ClasseStatique(), 1, v1, u"ELEVES");
  }
};

// Makes the tests' bases; AJournalisee: the variant whose changes go to the
// file as commands.
class TInstanciateurNB : public TPersonnalisationNB, public virtual IInstanciateurBase {
 public:
  TS_CLASSE(TInstanciateurNB, TPersonnalisationNB)
  TS_INTERFACES(IInstanciateurBase)
  explicit TInstanciateurNB(bool AJournalisee = false) : FJournalisee(AJournalisee) {}
  void GetListeNetFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override {
    if (FJournalisee)
      AListe = FListeJournalisee;
    else
      TPersonnalisationNB::GetListeNetFormatterClass(AListe);
  }
  void Instancier(uint32_t ANumeroBase, TBaseXi*& ABaseXi, IPtr<TNetBase>& ANetBase) override {
    auto* x = CreerNonCompte<TBaseNBXi>();
    ABaseXi = x;
    IPtr<IPersonnalisationNetBase> p(this);
    if (FJournalisee)
      ANetBase = Nouveau<TNetBaseNBJournalisee>(ANumeroBase, x, 0u, p, nullptr);
    else
      ANetBase = Nouveau<TNetBaseNB>(ANumeroBase, x, 0u, p, nullptr);
    ++Instanciations;
  }
  TNetBase* GetNetBasePubliee() override { return nullptr; }
  void Publier(TNetBase*) override {}
  void PublierBase(TNetBase*) override {}
  void DepublierBase(TNetBase*) override {}

  int32_t Instanciations = 0;

 private:
  bool FJournalisee;
  IPtr<IListeNetFormatterClass> FListeJournalisee = Nouveau<TListeNetFormatterClassNBCommandes>();
};

inline uint32_t AjouterClasseNB(TBaseXi* ABase, const UString& ANom) {
  TypeClasseNB c;
  c.Nom = ANom;
  static_cast<TBaseNBXi*>(ABase)->Classes->CreerArticle(c);
  return c.Ident;
}

// The class names of a base, sorted.
inline std::vector<UString> ClassesNB(TBaseXi* ABase) {
  std::vector<UString> r;
  auto* b = static_cast<TBaseNBXi*>(ABase);
  for (int32_t i = 1; i <= b->Classes->NbArticles(); ++i) {
    TypeClasseNB c;
    b->Classes->Lire(b->Classes->NumeroDeRang(i), c);
    r.push_back(c.Nom);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// Writes a new base file AChemin holding AClasses, as AInstanciateur makes
// bases, with the program version AVersion (the stored base's default when empty).
inline void EcrireFichierNB(IInstanciateurBase* AInstanciateur, const UString& AChemin,
                            const std::vector<UString>& AClasses,
                            const TypeVersion& AVersion = {}) {
  const TypeVersion LAvant = TNetBaseNB::VersionProgramme();
  if (!AVersion.EstVide()) TNetBaseNB::VersionProgramme() = AVersion;
  TBaseXi* x = nullptr;
  IPtr<TNetBase> n;
  AInstanciateur->Instancier(7, x, n);
  IPtr<IErreur> e;
  n->TerminerLecture(nullptr, true, e);
  for (const UString& c : AClasses) AjouterClasseNB(x, c);
  n->CreerBase(AChemin, {}, e, {}, nullptr);
  n->FermerBase();
  n = nullptr;
  x->Detruire();
  TNetBaseNB::VersionProgramme() = LAvant;
}

}  // namespace tessaron::essai
