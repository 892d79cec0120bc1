"""What the shop sells. Prices are in the store's currency; the desktop's stand-in store charges nothing."""

from typing import NamedTuple

from table import table, unused

from . import cast, rewards
from .rewards import Reward, consumable, fighter, fighter_tickets, gems, gold, stones

MONTHLY, PACKAGE, ALWAYS = 1, 2, 3
GROWTH_FUND, ATTENDANCE_FUND = 1, 2


class Goods(NamedTuple):
    id: int
    title: str
    kind: int
    price: int
    contents: tuple[Reward, ...]


GOODS = (
    Goods(1001, "Lunch Pass", MONTHLY, 5, (gems(50),)),
    Goods(2001, "Freshman Kit", PACKAGE, 3, (gems(300), gold(20000), consumable(rewards.LUNCH_BOX, 5))),
    Goods(2002, "Builder's Kit", PACKAGE, 10, (*(stones(colour, 10000) for colour in range(3)),
                                              consumable(rewards.SPEED_UP_1H, 10))),
    Goods(2003, "Explorer's Kit", PACKAGE, 5, (consumable(rewards.SHIELD, 3), consumable(rewards.RECALL, 5),
                                              consumable(rewards.CHOSEN_MOVE, 2))),
    Goods(2004, "Scout's Kit", PACKAGE, 10, (gems(500), fighter_tickets(10))),
    Goods(3001, "Pocket of Gems", ALWAYS, 1, (gems(100),)),
    Goods(3002, "Pencil Case of Gems", ALWAYS, 5, (gems(550),)),
    Goods(3003, "Briefcase of Gems", ALWAYS, 10, (gems(1200),)),
    Goods(3004, "Locker of Gems", ALWAYS, 30, (gems(4000),)),
)

# Id, title, kind, price, and the player levels or attended days that open its steps.
FUNDS = ((4001, "Growth Fund", GROWTH_FUND, 10, (5, 10, 15, 20, 30)),
         (4002, "Attendance Fund", ATTENDANCE_FUND, 5, (1, 3, 5, 7, 14)))

# Id, title, kind, price and fighter. The bonus goes to whoever has bought the four others.
ON_SALE, BONUS = 0, 1
BUNDLES = ((5001, "Transfer Student I", ON_SALE, 10, fighter(11201)),
           (5002, "Transfer Student II", ON_SALE, 10, fighter(11301)),
           (5003, "Transfer Student III", ON_SALE, 10, fighter(11401)),
           (5004, "Transfer Student IV", ON_SALE, 10, fighter(11501)),
           (5005, "Full Class Bonus", BONUS, 0, fighter(11601, 3)))


def product(goods_id):
    return f"corvane.goods.{goods_id}"


@table("ShopTable.csv", "Shop goods, one row for each thing that they hold.",
       id="goods", productId="the store's id", goodsKind="1 monthly; 2 package; 3 always on sale",
       **unused("goodsValue4"), rebuy="1: can be bought again", **unused("goodsValue6"), price="price",
       **unused("goodsValue8"), days="days that a monthly goods runs", **unused("goodsValue10"), **rewards.COLUMNS,
       icon="sprite frame without .png", goodsText="name of the thing", amount="count shown")
def goods():
    for offer in GOODS:
        for thing in offer.contents:
            yield dict(id=offer.id, productId=product(offer.id), goodsKind=offer.kind, rebuy=offer.kind != PACKAGE,
                       price=offer.price, days=30 if offer.kind == MONTHLY else 0, **thing.cells(), icon=thing.icon,
                       goodsText=thing.name, amount=thing.count)


@table("ShopUITable.csv", "Titles of shop goods, for their gift mail.", id="goods", shopTitle="title")
def titles():
    return (dict(id=offer, shopTitle=title) for offer, title, *_ in GOODS + FUNDS + BUNDLES)


@table("FundPackageTable.csv", "Funds, one row for each reward step.",
       id="fund", productId="the store's id", fundKind="1 by player level; 2 by days attended", fundLevel="fund level",
       **unused("fundValue5"), price="price", **unused("fundValue7", "fundValue8"),
       stepCondition="level or days that open the step", **rewards.COLUMNS)
def funds():
    for fund, _, kind, price, conditions in FUNDS:
        for step, condition in enumerate(conditions, 1):
            yield dict(id=fund, productId=product(fund), fundKind=kind, fundLevel=1, price=price,
                       stepCondition=condition, **gems(20 * price * step).cells())


@table("GroupPackageTable.csv", "Bundles of the package event.",
       id="bundle", productId="the store's id", packageKind="0 on sale; 1 the bonus for buying the others", **unused("packageValue4"),
       price="price", **unused("packageValue6", "packageValue7", "packageValue8"), **rewards.COLUMNS,
       picture="sprite frame without .png")
def bundles():
    faces = {who.id: f"face_{who.key}" for who in cast.FIGHTERS}
    for bundle, _, kind, price, prize in BUNDLES:
        yield dict(id=bundle, productId=product(bundle), packageKind=kind, price=price, **prize.cells(),
                   picture=faces[prize.first])
