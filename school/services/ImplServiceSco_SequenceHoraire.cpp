// The service of the sequences of the day as shown (IServiceSequenceHoraire).
// Its operations address a row by the sequence's position in the day, not
// by its number, so they are written by hand: the setters write one field
// of the row of that position ("Sequence incorrecte" when none), the
// rebuilds delete every row and make one per sequence of the grid's day in
// one transaction, so that a failure leaves the old rows. Main thread only.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/PorteeTransaction.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_SequenceHoraire.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SequenceIncorrecte, u"Sequence incorrecte");

namespace service_sequence_horaire {

constexpr auto& SequencesHoraires = TableSco<&TBaseXiSco::XiSequenceHoraire>;

class TMethodesSequenceHoraire : public TObjetInterfacable,
                                 public TNonApplicable_IServiceSequenceHoraire {
 public:
  TS_CLASSE(TMethodesSequenceHoraire, TObjetInterfacable)
  TS_INTERFACES(IServiceSequenceHoraire)
  explicit TMethodesSequenceHoraire(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void ModifierCode(uint32_t ASequence, const UString& ACode) override {
    Ecrire(ASequence, [&](TypeSequenceHoraire& r) { r.Code = ACode; });
  }
  void ModifierAffichageEcran(uint32_t ASequence, bool AAfficher) override {
    Ecrire(ASequence, [&](TypeSequenceHoraire& r) { r.AffichageEcran = AAfficher; });
  }
  void ModifierAffichageImpression(uint32_t ASequence, bool AAfficher) override {
    Ecrire(ASequence, [&](TypeSequenceHoraire& r) { r.AffichageImpression = AAfficher; });
  }

  void RemplirSequencesParDefaut() override {
    Reconstruire([](uint32_t i, TypeSequenceHoraire& r) {
      r.Code = U(std::to_string(i + 1));
      r.AffichageEcran = r.AffichageImpression = true;
    });
  }

  void InitialiserSequencesDepuis(std::span<const TypeSequenceHoraire> ASequences) override {
    Reconstruire([&](uint32_t i, TypeSequenceHoraire& r) {
      if (i >= ASequences.size()) return;
      r.Code = ASequences[i].Code;
      r.AffichageEcran = ASequences[i].AffichageEcran;
      r.AffichageImpression = ASequences[i].AffichageImpression;
    });
  }

 private:
  template <class F>
  void Ecrire(uint32_t ASequence, F&& AChanger) {
    TXiSequenceHoraire* t = FBase->XiSequenceHoraire();
    const uint32_t n = t->ChercherSequenceHoraire(ASequence);
    if (n == 0) throw Exception(Charger(RS_SequenceIncorrecte));
    TypeSequenceHoraire r;
    t->LireExistant(n, r);
    AChanger(r);
    t->Modifier(n, r);
  }

  // Every row deleted, then one per position of the day, from the table's
  // defaults completed by ARemplir.
  template <class F>
  void Reconstruire(F&& ARemplir) {
    TXiSequenceHoraire* t = FBase->XiSequenceHoraire();
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    std::vector<uint32_t> LAnciens;
    for (uint32_t n : *t) LAnciens.push_back(n);
    for (uint32_t n : LAnciens) t->Supprimer(n);
    const uint32_t LNombre = FBase->ParametresGrille()->GetSequencesParJour();
    for (uint32_t i = 0; i < LNombre; ++i) {
      TypeSequenceHoraire r;
      t->ValeursParDefaut(r);
      r.Sequence = i;
      ARemplir(i, r);
      t->CreerArticle(r);
    }
    LPortee.Valider();
  }

  TBaseXiSco* FBase;
};

}  // namespace service_sequence_horaire

const TDeclarationService& DeclarationServiceSequenceHoraire() {
  using namespace service_sequence_horaire;
  static const TDeclarationService d{
      .Nom = u"TServiceSequenceHoraire",
      .Interface = IServiceSequenceHoraire::IID,
      .Table = &SequencesHoraires,
      // Positions are no numbers; the rebuild's elements travel as whole
      // records in their stored form.
      .Liens = {{.Methode = u"InitialiserSequencesDepuis",
                 .Parametre = u"ASequences.Elements",
                 .Table = &SequencesHoraires,
                 .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesSequenceHoraire>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSequenceHoraire);

}  // namespace tessaron
