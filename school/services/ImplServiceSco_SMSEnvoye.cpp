// The sent text messages' service of a base (IServiceSMSEnvoye, with the
// shared IServiceSMSEnvoyeCP operations). A message needs its recipient's
// telephone; without a gateway identifier it gets one of the server's
// clock ("yymmddhhnnss") and ten digits drawn from 1 to 999999999, drawn
// again only while the identifier's uniqueness refuses it, a few times at
// most: any other refusal of the table is the creation's error. Deleting a
// person leaves his messages their names, telephone and text, the number
// cleared. Texts, telephones and names are never traced. Main thread only.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/Resultat.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_SMSEnvoye.h"
#include "school/model/core/ChampEntierEnumere.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/services/RandomObjet.h"
#include "service/base/ResultatDebug.h"

namespace tessaron {

namespace service_sms_envoye {

// Draws of an identifier that the uniqueness refuses, before the refusal is
// the creation's error.
constexpr int KTiragesMvSMID = 8;

constexpr auto& SMSEnvoyes = TableSco<&TBaseXiSco::XiSMSEnvoye>;
constexpr auto& SMSTypesEnvoi = TableSco<&TBaseXiSco::XiSMSType>;

// "yymmddhhnnss" of ADate followed by ATirage on ten digits.
UString MvSMIDDe(TDateTime ADate, uint32_t ATirage) {
  int32_t a, m, j, h, n, s;
  DecoderDate(ADate, a, m, j);
  DecoderHeure(ADate, h, n, s);
  char t[32];
  std::snprintf(t, sizeof t, "%02d%02d%02d%02d%02d%02d%.10u", a % 100, m, j, h, n, s, ATirage);
  return U(t);
}

// The recipient's telephone required; the kinds as their ordinals; the
// gateway identifier made when none is given.
void PreparerSMS(TAppelDeclare& a) {
  auto& r = *static_cast<TypeSMSEnvoyeCP*>(a.Enregistrement);
  if (r.TelDestinataire.empty()) throw EResultat(Nouveau<TResultatBaseContexteIncorrect>());
  r._GenreCible = EntierDeEnumere(Parametre<TypeGenreIndividu>(a, u"AGenreCible"));
  r._GenreDestinataire = EntierDeEnumere(Parametre<TypeGenreIndividu>(a, u"AGenreDestinataire"));
  if (!r.MvSMID.empty()) return;
  TXiSMSEnvoye* t = a.Base->XiSMSEnvoye();
  THookXi* LUnicite = t->IndexMvSMID();
  for (int i = 0; i < KTiragesMvSMID; ++i) {
    r.MvSMID = MvSMIDDe(HeureCouranteModele(),
                        TRandomObjet::GetCardinal(MoteurAleatoireObjets(), 999999999));
    const std::vector<THookXi*> LRefus = t->HooksRefusantCreation(&r);
    // Another refusal is not the draw's: the creation raises it.
    if (LRefus.empty() ||
        std::any_of(LRefus.begin(), LRefus.end(), [&](THookXi* h) { return h != LUnicite; }))
      return;
  }
}

class TMethodesSMSEnvoye : public TObjetInterfacable,
                           public TNonApplicable_IServiceSMSEnvoyeCP,
                           public TNonApplicable_IServiceSMSEnvoye {
 public:
  TS_CLASSE(TMethodesSMSEnvoye, TObjetInterfacable)
  TS_INTERFACES(IServiceSMSEnvoye, IServiceSMSEnvoyeCP)
  explicit TMethodesSMSEnvoye(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> SupprimerTous(const TypeOptionOperationTableau& AOption) override {
    return ServiceRequis<IServiceSMSEnvoye>(B)->SupprimerTableau(
        B->XiSMSEnvoye()->GetNumerosArticles(), AOption);
  }

  // The recipient's number, then the target's, cleared; the rest stays.
  void GererSuppressionCibleOuDestinataire(const TypeGenreIndividu& AGenre,
                                           uint32_t ANumero) override {
    TXiSMSEnvoye* t = B->XiSMSEnvoye();
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : t->ListerSMSDuDestinataire(ANumero, AGenre)) {
      TypeSMSEnvoyeCP r = t->Article(n);
      r.NumeroDestinataire = 0;
      t->Modifier(n, r);
    }
    for (uint32_t n : t->ListerSMSDeLaCible(ANumero, AGenre)) {
      TypeSMSEnvoyeCP r = t->Article(n);
      r.NumeroCible = 0;
      t->Modifier(n, r);
    }
    LPortee.Valider();
  }

 private:
  TBaseXiSco* B;
};

void ModifierEtat(TAppelDeclare& a) {
  TXiSMSEnvoye* t = a.Base->XiSMSEnvoye();
  TypeSMSEnvoyeCP r;
  t->LireExistant(a.Numero, r);
  r.CodeStatut = Parametre<int32_t>(a, u"ACodeStatut");
  r.Erreur = Parametre<UString>(a, u"AErreur");
  r.Cout = Parametre<double>(a, u"ACout");
  t->Modifier(a.Numero, r);
}

}  // namespace service_sms_envoye

const TDeclarationService& DeclarationServiceSMSEnvoye() {
  using namespace service_sms_envoye;
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceSMSEnvoye",
      .Interface = IServiceSMSEnvoye::IID,
      .Table = &SMSEnvoyes,
      .Operations =
          {{.Methode = u"ModifierSMSType", .Genre = Modification, .Champ = u"NumeroSMSType"},
           {.Methode = u"ModifierSMSTypeTableau",
            .Genre = Modification,
            .Champ = u"NumeroSMSType",
            .Tableau = true,
            .GarderPrecedents = true},
           {.Methode = u"ModifierEtat", .Genre = Modification, .Remplacer = &ModifierEtat},
           {.Methode = u"Supprimer", .Genre = Suppression},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .GarderPrecedents = true},
           {.Methode = u"Creer",
            .Genre = Creation,
            .ParametresHorsChamps = {u"AGenreCible", u"AGenreDestinataire"},
            .Avant = &PreparerSMS}},
      .Liens = {{u"ModifierSMSType", u"ANumeroSMSType", &SMSTypesEnvoi,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMSTypesEnvoi,
                 TypeControleLien::ZeroOuExistant},
                {u"Creer", u"ANumeroSMSType", &SMSTypesEnvoi}},
      .LiensGenre = {{u"Creer", u"ANumeroDestinataire", u"AGenreDestinataire",
                      &InfoType<TypeGenreIndividu>},
                     {u"Creer", u"ANumeroCible", u"AGenreCible", &InfoType<TypeGenreIndividu>},
                     {u"GererSuppressionCibleOuDestinataire", u"ANumeroCibleOuDestinataire",
                      u"AGenreCibleOuDestinataire", &InfoType<TypeGenreIndividu>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesSMSEnvoye>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSMSEnvoye);

}  // namespace tessaron
